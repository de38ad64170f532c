/*
 * Holds a width and a height, zero by default, comparable for equality.
 */
#pragma once

namespace engine::sdl {

struct PixelSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace engine::sdl
