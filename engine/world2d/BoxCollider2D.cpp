#include "engine/world2d/BoxCollider2D.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"

namespace engine {
namespace {

bool Degenerate(const Transform& transform) {
  const Vector3 scale = transform.lossyScale();
  return scale.x == 0 || scale.y == 0;
}

}  // namespace

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
  if (Degenerate(transform())) return false;
  const Vector3 local = transform().InverseTransformPoint(point);
  const float halfX = std::abs(size.x) / 2;
  const float halfY = std::abs(size.y) / 2;
  return std::abs(local.x - offset.x) <= halfX && std::abs(local.y - offset.y) <= halfY;
}

std::optional<float> BoxCollider2D::Intersect(Vector2 origin, Vector2 direction, float maxDistance) const {
  if (Degenerate(transform())) return std::nullopt;
  // An affine map keeps the ray's parameter, so the entry found in local space is the world distance.
  const Vector3 from = transform().InverseTransformPoint(origin);
  const Vector3 to = transform().InverseTransformPoint(origin + direction);
  const float start[2] = {from.x, from.y};
  const float step[2] = {to.x - from.x, to.y - from.y};
  const float low[2] = {offset.x - std::abs(size.x) / 2, offset.y - std::abs(size.y) / 2};
  const float high[2] = {offset.x + std::abs(size.x) / 2, offset.y + std::abs(size.y) / 2};
  float enter = 0;
  float leave = maxDistance;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(step[axis]) < 1e-9f) {
      if (start[axis] < low[axis] || start[axis] > high[axis]) return std::nullopt;
      continue;
    }
    float near = (low[axis] - start[axis]) / step[axis];
    float far = (high[axis] - start[axis]) / step[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace engine
