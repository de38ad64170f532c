/*
 * Each query folds one setting over the groups met while walking from the object up to the root.
 * With no group on the way the result is the neutral value: alpha 1, interactable, blocking.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"

namespace engine::ui {
namespace {

template <typename Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
  for (const SceneObject* at = &object; at; at = at->parent()) {
    const CanvasGroup* group = at->GetComponent<CanvasGroup>();
    // A group skipped here cannot end the walk through ignoreParentGroups either.
    if (!group || !group->isActiveAndEnabled()) continue;
    visit(*group);
    if (group->ignoreParentGroups) return;
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float alpha = 1;
  // Nested alphas of 0.5 and 0.5 give 0.25.
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= Clamp01(group.alpha); });
  return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
  return blocks;
}

}  // namespace engine::ui
