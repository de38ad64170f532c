#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world2d/Collider2D.h"

namespace engine {

// What a 2D cast found. The collider is a handle: a hit kept across frames reads empty once its collider is
// destroyed.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
