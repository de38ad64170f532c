#pragma once

#include "engine/backend/sdl/PixelSize.h"
#include "engine/core/Math.h"

namespace engine::sdl {

// A point the window system gives in window units from the top left, as the engine counts it: output pixels
// from the bottom left.
constexpr Vector2 WindowPointToScreen(float x, float y, PixelSize window, PixelSize output) {
  const float scaleX =
      window.width > 0 ? static_cast<float>(output.width) / static_cast<float>(window.width) : 1.0f;
  const float scaleY =
      window.height > 0 ? static_cast<float>(output.height) / static_cast<float>(window.height) : 1.0f;
  return {x * scaleX, static_cast<float>(output.height) - y * scaleY};
}

// A touch point, given as 0..1 of the window from the top left, in output pixels from the bottom left.
constexpr Vector2 TouchPointToScreen(float x, float y, PixelSize output) {
  return {x * static_cast<float>(output.width), (1.0f - y) * static_cast<float>(output.height)};
}

}  // namespace engine::sdl
