#pragma once

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine::sdl {

// An engine colour (channels 0..1) as SDL's bytes, with the alpha multiplied by `alpha`.
inline SDL_Color ToSdlColor(const Color& color, float alpha = 1.0f) {
  const auto byte = [](float value) { return static_cast<Uint8>(Clamp01(value) * 255.0f + 0.5f); };
  return SDL_Color{byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

}  // namespace engine::sdl
