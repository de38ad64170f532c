#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Settings shared by a whole UI subtree: its alpha multiplies every graphic below, `interactable` false
// switches off every button, slider and dropdown below, and `blocksRaycasts` false lets the pointer through
// everything below. Groups above add up unless `ignoreParentGroups` is set.
class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined effect of every active, enabled group at or above the object.
  static float AlphaAt(const SceneObject& object);
  static bool InteractableAt(const SceneObject& object);
  static bool BlocksRaycastsAt(const SceneObject& object);
};

}  // namespace engine::ui
