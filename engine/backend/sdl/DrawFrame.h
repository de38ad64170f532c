#pragma once

#include <SDL.h>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/PixelSize.h"
#include "engine/backend/sdl/SpriteCache.h"
#include "engine/backend/sdl/TextRenderer.h"

namespace engine::sdl {

// What a drawing pass works with during one frame.
struct DrawFrame {
  SDL_Renderer* renderer;
  PixelSize output;
  GeometryBatch& batch;
  TextRenderer& text;
  SpriteCache& sprites;
};

}  // namespace engine::sdl
