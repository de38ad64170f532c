#pragma once

#include "engine/world2d/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset`, in the object's local space (so it turns and scales with it).
class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
 public:
  Vector2 size{1, 1};

  bool OverlapPoint(Vector2 point) const override;
  std::optional<float> Intersect(Vector2 origin, Vector2 direction, float maxDistance) const override;
};

}  // namespace engine
