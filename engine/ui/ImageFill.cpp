/*
 * Turns fill settings into triangles for drawing and into a yes-or-no test for a single point.
 * Both paths clean the amount first, answer straight fills directly, and send radial fills through
 * one shared description of centre, start angle, range and direction. Drawing and testing agree
 * because they share that description and the same sweep measure, so a change to the angles
 * belongs there and not in one of the callers.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// NaN fails every comparison, so it is replaced before the callers' tests for an amount of 0 or
// less.
float SafeAmount(float amount) {
  return std::isnan(amount) ? 0 : Clamp01(amount);
}

struct Radial {
  Vector2 centre;
  float start;      // radians
  float range;      // radians covered at amount 1
  float direction;  // +1 counter-clockwise, -1 clockwise
};

Radial RadialOf(const FillSettings& fill) {
  // Wraps any origin into 0..3, negative ones too: -1 % 4 is -1 in C++, and adding 4 before the
  // second modulo gives 3.
  const int origin = ((fill.origin % 4) + 4) % 4;
  const float direction = fill.clockwise ? -1.0f : 1.0f;
  switch (fill.method) {
    case FillMethod::Radial90: {
      constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      constexpr float low[4] = {0, 1.5f * kPi, kPi, 0.5f * kPi};  // the quarter that looks into the rectangle
      const float range = 0.5f * kPi;
      // The table holds the low end of each quarter, so a clockwise sweep starts at the high end
      // and runs down. For origin 0 that is from π/2 (up) to 0 (right).
      return {corners[origin], fill.clockwise ? low[origin] + range : low[origin], range, direction};
    }
    case FillMethod::Radial180: {
      constexpr Vector2 middles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      constexpr float low[4] = {0, 1.5f * kPi, kPi, 0.5f * kPi};
      const float range = kPi;
      return {middles[origin], fill.clockwise ? low[origin] + range : low[origin], range, direction};
    }
    default: {
      constexpr float starts[4] = {1.5f * kPi, 0, 0.5f * kPi, kPi};
      return {{0.5f, 0.5f}, starts[origin], 2 * kPi, direction};
    }
  }
}

// How far along the sweep (radians, 0..2π) the direction `angle` lies.
float SweepOffset(const Radial& radial, float angle) {
  // Measured in the fill's own direction: clockwise from 1.5π (down), the angle π (left) gives -(π
  // - 1.5π) = 0.5π, a quarter of the way round.
  float offset = radial.direction * (angle - radial.start);
  offset = std::fmod(offset, 2 * kPi);
  // fmod keeps the sign of its input, so negative offsets are moved up one turn.
  if (offset < 0) offset += 2 * kPi;
  return offset;
}

// Where a ray from the centre at `angle` leaves the unit square.
Vector2 BoundaryPoint(Vector2 centre, float angle) {
  const Vector2 d{std::cos(angle), std::sin(angle)};
  // Components this small count as zero. With the centre on the bottom edge, sin of the float π is
  // slightly negative, and dividing by it would stop the ray at distance 0 instead of letting it
  // run along the edge.
  constexpr float kMin = 1e-6f;
  float t = 1e9f;
  // Each test gives the distance to one side the ray heads for; the smallest is where it leaves
  // the square.
  if (d.x > kMin) t = std::min(t, (1 - centre.x) / d.x);
  if (d.x < -kMin) t = std::min(t, -centre.x / d.x);
  if (d.y > kMin) t = std::min(t, (1 - centre.y) / d.y);
  if (d.y < -kMin) t = std::min(t, -centre.y / d.y);
  if (t >= 1e9f || t < 0) return centre;
  return {std::clamp(centre.x + d.x * t, 0.0f, 1.0f), std::clamp(centre.y + d.y * t, 0.0f, 1.0f)};
}

void AddRectangle(std::vector<FillTriangle>& out, Vector2 lo, Vector2 hi) {
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  out.push_back({lo, Vector2{lo.x, hi.y}, hi});
  out.push_back({lo, hi, Vector2{hi.x, lo.y}});
}

}  // namespace

std::vector<FillTriangle> FillTriangles(const FillSettings& fill) {
  std::vector<FillTriangle> triangles;
  const float amount = SafeAmount(fill.amount);
  if (amount <= 0) return triangles;
  const bool fromFar = fill.origin == 1;
  switch (fill.method) {
    case FillMethod::Horizontal:
      // Filling from the far side moves the low edge: 0.25 from the right covers x from 0.75 to 1.
      AddRectangle(triangles, {fromFar ? 1 - amount : 0, 0}, {fromFar ? 1 : amount, 1});
      return triangles;
    case FillMethod::Vertical:
      AddRectangle(triangles, {0, fromFar ? 1 - amount : 0}, {1, fromFar ? 1 : amount});
      return triangles;
    default:
      break;
  }
  const Radial radial = RadialOf(fill);
  const float sweep = radial.range * amount;
  // The sweep is cut at every corner it passes, so each stretch of boundary between two cuts is straight.
  std::vector<float> offsets{0};
  constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const Vector2& corner : corners) {
    const Vector2 d = corner - radial.centre;
    // A corner fill has its centre on one of the corners, which has no direction from there and
    // needs no cut.
    if (d.Length() < 1e-6f) continue;
    const float offset = SweepOffset(radial, std::atan2(d.y, d.x));
    // Corners at either end of the sweep are left out, as they would add triangles without area.
    if (offset > 1e-6f && offset < sweep - 1e-6f) offsets.push_back(offset);
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.push_back(sweep);
  for (size_t i = 0; i + 1 < offsets.size(); ++i) {
    const Vector2 a = BoundaryPoint(radial.centre, radial.start + radial.direction * offsets[i]);
    const Vector2 b = BoundaryPoint(radial.centre, radial.start + radial.direction * offsets[i + 1]);
    // One triangle per stretch. A full Radial360 has four corner cuts and so five triangles, since
    // it starts in the middle of a side. The winding follows the fill's direction, while the
    // straight fills are wound clockwise.
    triangles.push_back({radial.centre, a, b});
  }
  return triangles;
}

bool FillCovers(const FillSettings& fill, Vector2 point) {
  if (point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1) return false;
  const float amount = SafeAmount(fill.amount);
  if (amount <= 0) return false;
  const bool fromFar = fill.origin == 1;
  switch (fill.method) {
    case FillMethod::Horizontal:
      return fromFar ? point.x >= 1 - amount : point.x <= amount;
    case FillMethod::Vertical:
      return fromFar ? point.y >= 1 - amount : point.y <= amount;
    default:
      break;
  }
  const Radial radial = RadialOf(fill);
  const Vector2 d = point - radial.centre;
  // The centre has no angle, but it belongs to every radial fill above 0.
  if (d.Length() < 1e-6f) return true;
  // A full fill skips the angle test, where rounding near the end of the sweep could drop a point.
  if (amount >= 1) return true;
  return SweepOffset(radial, std::atan2(d.y, d.x)) <= radial.range * amount + 1e-6f;
}

}  // namespace engine::ui
