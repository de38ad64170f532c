#pragma once

namespace engine::sdl {

// A part of a texture in texture coordinates (0..1, v down). Flipping swaps the ends.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;

  // The part `inner` (given in 0..1 of this part) of this part.
  constexpr UvRect Within(const UvRect& inner) const {
    return {u0 + (u1 - u0) * inner.u0, v0 + (v1 - v0) * inner.v0, u0 + (u1 - u0) * inner.u1,
            v0 + (v1 - v0) * inner.v1};
  }
};

}  // namespace engine::sdl
