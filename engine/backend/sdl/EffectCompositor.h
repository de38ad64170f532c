#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/Handles.h"
#include "engine/backend/sdl/PixelSize.h"

namespace engine::sdl {

// The picture effects that need more than one pass: a blur (what is drawn is copied down to a fraction of its
// size in halvings and stretched back, smoothly filtered) and the dissolve (a fixed per-pixel noise decides
// which pixels still show). Both work on render targets: a frame that uses them is drawn into a scene texture
// first. Without render targets or custom blend modes they fall back to a plain fade.
class EffectCompositor {
 public:
  // Geometry collected in the batch is handed over before any change of target.
  EffectCompositor(SDL_Renderer* renderer, GeometryBatch& batch);

  bool supported() const { return supported_; }

  // Starts the frame in the scene texture when `wanted` and supported; the window's own buffer otherwise.
  void BeginFrame(PixelSize output, bool wanted);
  // Puts the scene texture on the window, when the frame was drawn into it.
  void EndFrame();
  bool drawingToScene() const { return inScene_; }

  // Blurs what the frame shows so far inside `area` (output pixels from the top left) by about `radius`.
  void BlurBackdrop(const SDL_Rect& area, float radius);
  // Runs `draw` (which draws through the batch, with an alpha factor to apply) into a layer of its own, blurs
  // the layer by `radius` and dissolves it to `shown` (0..1), then lays it over the frame inside `area`.
  // Without layers `draw` runs straight onto the frame with the alpha factor `shown`.
  void DrawThroughLayer(const SDL_Rect& area, float radius, float shown,
                        const std::function<void(float)>& draw);

  // Sets the clip rectangle again after a layer (changing targets drops it).
  void RestoreClip(const std::optional<SDL_Rect>& clip);

  static constexpr int kDissolveLevels = 32;
  static constexpr int kNoiseTile = 128;
  // The noise value of a pixel of the tile, 0..1, the same every frame.
  static float Noise(int x, int y);

 private:
  SDL_Texture* Target(TexturePtr& texture, int width, int height);
  SDL_Texture* ChainLevel(int level);
  SDL_Texture* Mask(int level);
  // Blurs `source`'s `area` into `target`'s same area.
  void Blur(SDL_Texture* source, SDL_Texture* target, SDL_Rect area, float radius);
  void UseTarget(SDL_Texture* target);

  SDL_Renderer* renderer_;
  GeometryBatch& batch_;
  bool supported_ = false;
  bool inScene_ = false;
  PixelSize output_;
  SDL_BlendMode multiplyAlpha_;
  SDL_BlendMode premultiplied_;
  TexturePtr scene_;
  TexturePtr layer_;
  std::vector<TexturePtr> chain_;
  std::array<TexturePtr, kDissolveLevels + 1> masks_;
};

}  // namespace engine::sdl
