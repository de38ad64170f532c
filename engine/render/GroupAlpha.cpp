/*
 * Multiplies clamped alphas from the object up to the root: 0.5 under 0.5 gives 0.25.
 */
#include "engine/render/GroupAlpha.h"

namespace engine {

float GroupAlpha::Of(const SceneObject& object) {
  float alpha = 1;
  for (const SceneObject* up = &object; up; up = up->parent()) {
    if (const auto* group = up->GetComponent<GroupAlpha>()) alpha *= Clamp01(group->alpha);
  }
  return alpha;
}

}  // namespace engine
