#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

// An axis-aligned rectangle: its lower-left corner and its size.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  constexpr bool operator==(const UiRect&) const = default;

  static constexpr UiRect FromMinMax(Vector2 lo, Vector2 hi) {
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // The common part of two rectangles; empty (zero size) when they do not meet.
  static UiRect Intersect(const UiRect& a, const UiRect& b) {
    const float lx = std::max(a.x, b.x), ly = std::max(a.y, b.y);
    const float hx = std::min(a.xMax(), b.xMax()), hy = std::min(a.yMax(), b.yMax());
    if (hx < lx || hy < ly) return {lx, ly, 0, 0};
    return {lx, ly, hx - lx, hy - ly};
  }
};

// Channel by channel product of two colours.
constexpr Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine::ui
