#pragma once

#include <SDL.h>

#include "engine/backend/sdl/Affine2D.h"
#include "engine/backend/sdl/EffectCompositor.h"
#include "engine/backend/sdl/Handles.h"
#include "engine/backend/sdl/PixelSize.h"
#include "engine/backend/sdl/QuadPainter.h"
#include "engine/backend/sdl/SpriteCache.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class ParticleEffect;
class SpriteRenderer;
}  // namespace engine

namespace engine::sdl {

// Draws the 2D world through the main camera: sprites (tinted, flipped, in sorting order, a figure's sprite
// moved by its pose and its glow) and particles, each with its material's look.
class WorldPass {
 public:
  WorldPass(SDL_Renderer* renderer, SpriteCache& sprites, QuadPainter& painter, EffectCompositor& effects);

  // True when a picture of the world needs effect layers this frame.
  bool WantsEffects(World& world) const;
  void Draw(World& world, PixelSize output);

  // The main camera's map from world points to output pixels (from the top left).
  static Affine2D WorldToScreen(const Camera& camera, PixelSize output);

 private:
  void DrawSprite(const SpriteRenderer& renderer, const Affine2D& worldToScreen, PixelSize output);
  void DrawParticles(const ParticleEffect& effect, const Affine2D& worldToScreen, PixelSize output);
  std::optional<SpriteCache::Raster> RasterOf(const Sprite& sprite, float width, float height);
  SDL_Texture* DotTexture();

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  QuadPainter& painter_;
  EffectCompositor& effects_;
  TexturePtr dot_;
};

}  // namespace engine::sdl
