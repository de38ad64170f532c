#pragma once

#include <SDL.h>

#include "engine/backend/sdl/EffectCompositor.h"
#include "engine/backend/sdl/PixelSize.h"
#include "engine/backend/sdl/QuadPainter.h"
#include "engine/backend/sdl/UiPass.h"
#include "engine/backend/sdl/WorldPass.h"
#include "engine/core/World.h"

namespace engine::sdl {

// Draws a world's frame: the screen cleared in the main camera's background colour, the 2D world through the
// camera, then the UI canvases above it.
class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, GeometryBatch& batch, SpriteCache& sprites, TextRenderer& text);

  // Starts the frame (in the effects' scene texture when it needs one) and draws the world and its UI. The
  // caller may draw more, then ends the frame.
  void Draw(World& world, PixelSize output, Color clearColor);
  void EndFrame() { effects_.EndFrame(); }

  EffectCompositor& effects() { return effects_; }
  QuadPainter& painter() { return painter_; }

 private:
  SDL_Renderer* renderer_;
  GeometryBatch& batch_;
  QuadPainter painter_;
  EffectCompositor effects_;
  WorldPass world_;
  UiPass ui_;
};

}  // namespace engine::sdl
