#pragma once

#include <limits>
#include <vector>

#include "engine/world2d/RaycastHit2D.h"

namespace engine {

// Point and ray casts against the colliders of the current world. Only colliders that are enabled, on active
// objects, take part. Where several are hit at the same distance the topmost wins: the one whose picture has
// the highest sorting order (its SpriteRenderer's, or the nearest ancestor's, or 0), then the one later in
// the hierarchy (drawn last).
class Physics2D {
 public:
  // A ray from `origin` along `direction` up to `distance`: the nearest collider it enters, topmost among
  // equals. A zero direction casts the point itself (every collider covering the origin is at distance 0).
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity());
  // The topmost collider covering a point, or null.
  static Collider2D* OverlapPoint(Vector2 point);
  // Every collider covering a point, topmost first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
};

}  // namespace engine
