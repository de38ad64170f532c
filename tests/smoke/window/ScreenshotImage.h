#pragma once

#include <SDL.h>

#include <filesystem>

#include "engine/backend/sdl/Handles.h"

namespace smoke {

// A saved screenshot, read back for checking.
class ScreenshotImage {
 public:
  explicit ScreenshotImage(const std::filesystem::path& file);

  bool loaded() const { return static_cast<bool>(surface_); }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  SDL_Color At(int x, int y) const;
  // Pixels of the rectangle that pass `matches`.
  int Count(const SDL_Rect& area, bool (*matches)(SDL_Color)) const;
  // How many different colours (at a 4-bit level) the picture holds.
  int DistinctColors() const;

 private:
  engine::sdl::SurfacePtr surface_;
};

bool Near(SDL_Color color, int r, int g, int b, int tolerance = 24);

}  // namespace smoke
