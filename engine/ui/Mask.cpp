/*
 * Finds the area left visible to an object by walking up its parents and intersecting the screen
 * rectangles of the masks in force.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::optional<UiRect> Mask::ClipAt(const SceneObject& object) {
  std::optional<UiRect> clip;
  for (const SceneObject* at = object.parent(); at; at = at->parent()) {
    const Mask* mask = at->GetComponent<Mask>();
    const RectTransform* rect = RectTransform::Of(*at);
    // A mask that is off or has no rectangle is passed over rather than treated as an empty clip,
    // so masks further up still count.
    if (!mask || !mask->isActiveAndEnabled() || !rect) continue;
    const UiRect area = rect->ScreenRect();
    clip = clip ? UiRect::Intersect(*clip, area) : area;
  }
  return clip;
}

}  // namespace engine::ui
