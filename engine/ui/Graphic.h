#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;  // engine/render: the UI only holds it; the backend draws with it
}

namespace engine::ui {

class RectTransform;

// Something drawn in a UI rectangle: an image or a text. It takes the pointer when `raycastTarget` is set,
// whatever its alpha: a fully transparent cover still blocks what lies under it.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // The material that draws it (the same handle as engine::MaterialPtr); null draws it plainly.
  std::shared_ptr<Material> material;
  // Set by a button, slider or dropdown for its state (normal, highlighted, pressed, disabled).
  Color tint = Color::White();

  RectTransform* rectTransform() const;
  // The colour as drawn: colour times tint, alpha times the canvas groups above.
  Color EffectiveColor() const;

 protected:
  void Start() override;
};

}  // namespace engine::ui
