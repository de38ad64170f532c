#pragma once

#include "engine/world2d/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`. It moves with its object and grows with the larger of the object's x
// and y scale, staying round.
class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;

  Vector2 WorldCenter() const;
  float WorldRadius() const;

  bool OverlapPoint(Vector2 point) const override;
  std::optional<float> Intersect(Vector2 origin, Vector2 direction, float maxDistance) const override;
};

}  // namespace engine
