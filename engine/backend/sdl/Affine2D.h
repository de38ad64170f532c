#pragma once

#include <SDL.h>

#include <cmath>

namespace engine::sdl {

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). Places boxes, sprites and glyphs on screen.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Affine2D Scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  // Counter-clockwise in a y-up space; in SDL's y-down space the same matrix turns clockwise.
  static Affine2D Rotation(float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
  }

  // This after `first`: (this * first)(p) = this(first(p)).
  constexpr Affine2D operator*(const Affine2D& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  constexpr SDL_FPoint Apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  // True when the map only moves and scales (no turn or shear), so a box stays an upright rectangle.
  constexpr bool IsAxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace engine::sdl
