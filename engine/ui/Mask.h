#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

// Clips the object's children to its rectangle: what lies outside is neither drawn nor hit by the pointer.
// `showMaskGraphic` false hides the mask's own graphic while it still clips (and still takes the pointer).
class Mask : public Behaviour<Mask> {
 public:
  bool showMaskGraphic = true;

  // The screen rectangle that the active, enabled masks above the object leave visible; none when no mask
  // clips it. The object's own mask does not clip the object itself.
  static std::optional<UiRect> ClipAt(const SceneObject& object);
};

}  // namespace engine::ui
