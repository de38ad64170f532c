/*
 * Tests points and rays against a circle in world space. Both tests work out the centre and radius
 * from the transform at each call, so nothing needs updating when the object moves or scales.
 */
#include "engine/world2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vector2 CircleCollider2D::WorldCenter() const {
  return transform().TransformPoint(offset).xy();
}

float CircleCollider2D::WorldRadius() const {
  const Vector3 scale = transform().lossyScale();
  // Absolute values keep a mirrored object's circle: radius 0.5 at scale (-2, 3) gives 1.5.
  return std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
  const float r = WorldRadius();
  if (r <= 0) return false;
  const Vector2 d = point - WorldCenter();
  return d.x * d.x + d.y * d.y <= r * r;
}

std::optional<float> CircleCollider2D::Intersect(Vector2 origin, Vector2 direction, float maxDistance) const {
  const float r = WorldRadius();
  if (r <= 0) return std::nullopt;
  const Vector2 fromCenter = origin - WorldCenter();
  // Zero or less means the origin is on or inside the circle.
  const float c = fromCenter.x * fromCenter.x + fromCenter.y * fromCenter.y - r * r;
  if (c <= 0) return 0.0f;
  const float b = fromCenter.x * direction.x + fromCenter.y * direction.y;
  const float discriminant = b * b - c;
  // With b >= 0 the ray does not approach the centre; a negative discriminant means its line
  // misses. From (-3, 0) along (1, 0) with r = 1: c = 8, b = -3, discriminant 1, enter 2.
  if (b >= 0 || discriminant < 0) return std::nullopt;
  const float enter = -b - std::sqrt(discriminant);
  if (enter > maxDistance) return std::nullopt;
  return enter;
}

}  // namespace engine
