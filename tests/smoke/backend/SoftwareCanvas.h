#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/Handles.h"

namespace engine::sdl::testing {

// A renderer drawing into memory, so drawing can be tested without a display.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height) {
    SDL_Init(0);  // so that SDL_Quit frees what SDL keeps per thread (its error text)
    TTF_Init();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    Clear(0, 0, 0);
  }
  ~SoftwareCanvas() {
    renderer_.reset();
    surface_.reset();
    TTF_Quit();
    SDL_Quit();
  }

  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Surface* surface() const { return surface_.get(); }

  void Clear(Uint8 r, Uint8 g, Uint8 b) {
    SDL_SetRenderDrawColor(renderer_.get(), r, g, b, 255);
    SDL_RenderClear(renderer_.get());
  }
  SDL_Color At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color color;
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
  }
  // The box around every pixel brighter than the black background; w = 0 when there is none.
  SDL_Rect InkedArea(int threshold = 96) const {
    int left = surface_->w, top = surface_->h, right = -1, bottom = -1;
    for (int y = 0; y < surface_->h; ++y) {
      for (int x = 0; x < surface_->w; ++x) {
        const SDL_Color color = At(x, y);
        if (color.r + color.g + color.b < threshold) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
      }
    }
    return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
  }
  int CountPixels(bool (*matches)(SDL_Color)) const {
    int count = 0;
    for (int y = 0; y < surface_->h; ++y) {
      for (int x = 0; x < surface_->w; ++x) count += matches(At(x, y)) ? 1 : 0;
    }
    return count;
  }

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
};

}  // namespace engine::sdl::testing
