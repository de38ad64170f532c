#pragma once

#include "engine/core/Component.h"

namespace engine {

// An opacity for an object and everything beneath it: the backend multiplies the alpha of every picture of
// the subtree by the product of the GroupAlpha values on the way up to the root. Animators write it.
class GroupAlpha : public Behaviour<GroupAlpha> {
 public:
  float alpha = 1;

  // The product of the alphas of this object and its ancestors (1 when none carries a GroupAlpha).
  static float Of(const SceneObject& object);
};

}  // namespace engine
