/*
 * Answers casts by asking each collider listed in the current world for a hit and keeping the
 * best, or all of them for OverlapPointAll. Ties go to the draw order, and the single point query
 * is a ray cast without a direction.
 */
#include "engine/world2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/ActiveComponents.h"
#include "engine/world2d/DrawOrder.h"

namespace engine {
namespace {

// Hits no further apart than this count as tied, so rounding does not decide between touching or
// stacked shapes.
constexpr float kSameDistance = 1e-5f;

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool Above(const Collider2D& a, const Collider2D& b) {
  return DrawsAbove(a.gameObject(), b.gameObject());
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
  RaycastHit2D best;
  // An infinite distance passes, being the default; only NaN is refused.
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) return best;
  const float length = direction.Length();
  const bool pointCast = length < 1e-6f;
  // A point cast keeps a zero unit vector, which also makes the reported point equal the origin.
  const Vector2 unit = pointCast ? Vector2{} : direction / length;
  // A negative distance becomes 0.
  const float reach = std::max(distance, 0.0f);
  Collider2D* winner = nullptr;
  float winnerDistance = 0;
  ActiveComponents<Collider2D>::Of(World::Current()).ForEach([&](Collider2D& collider) {
    std::optional<float> at;
    if (pointCast) {
      if (collider.OverlapPoint(origin)) at = 0.0f;
    } else {
      at = collider.Intersect(origin, unit, reach);
    }
    if (!at) return;
    // With the winner at 2, a hit at 1.9 is nearer and replaces it, while one at 1.999995 is a tie
    // and must be drawn above it to win.
    const bool nearer = !winner || *at < winnerDistance - kSameDistance;
    const bool tiedAbove =
        winner && std::abs(*at - winnerDistance) <= kSameDistance && Above(collider, *winner);
    if (nearer || tiedAbove) {
      winner = &collider;
      winnerDistance = *at;
    }
  });
  if (!winner) return best;
  best.collider = winner;
  best.distance = winnerDistance;
  best.point = origin + unit * winnerDistance;
  return best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
  return Raycast(point, {}, 0).collider.get();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
  std::vector<Collider2D*> found;
  if (!Finite(point)) return found;
  ActiveComponents<Collider2D>::Of(World::Current()).ForEach([&](Collider2D& collider) {
    if (collider.OverlapPoint(point)) found.push_back(&collider);
  });
  // Colliders on the same object are never above one another; the stable sort leaves them in the
  // order visited.
  std::stable_sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) { return Above(*a, *b); });
  return found;
}

}  // namespace engine
