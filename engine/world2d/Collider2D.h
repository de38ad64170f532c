#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A 2D shape that point and ray casts can hit, placed by its object's transform (position, z rotation, scale)
// and `offset`. Only colliders that are enabled on active objects take part in casts (see Physics2D).
class Collider2D : public Component {
 public:
  Vector2 offset;
  bool isTrigger = false;  // kept for the scenes; casts hit triggers as well

  // Whether the shape covers a world point (its edge included). A shape scaled to nothing covers nothing.
  virtual bool OverlapPoint(Vector2 point) const = 0;
  // The distance along a ray (unit `direction`) from `origin` at which it enters the shape, if that is within
  // `maxDistance`; 0 when the origin lies inside.
  virtual std::optional<float> Intersect(Vector2 origin, Vector2 direction, float maxDistance) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
