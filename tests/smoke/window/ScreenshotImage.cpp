/*
 * Loads a picture into one fixed pixel layout and answers questions about its colours, with At as
 * the bounds-checked reader under both Count and DistinctColors. A picture that fails to load
 * leaves the surface null, so its size is 0 and At gives transparent black everywhere.
 */
#include "ScreenshotImage.h"

#include <SDL_image.h>

#include <cstdlib>
#include <set>

namespace smoke {

ScreenshotImage::ScreenshotImage(const std::filesystem::path& file) {
  engine::sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
  // RGBA32 lays the bytes out as r, g, b, a on any machine, four to a pixel, which At relies on.
  if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

SDL_Color ScreenshotImage::At(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return SDL_Color{0, 0, 0, 0};
  const auto* pixel = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return SDL_Color{pixel[0], pixel[1], pixel[2], pixel[3]};
}

int ScreenshotImage::Count(const SDL_Rect& area, bool (*matches)(SDL_Color)) const {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) count += matches(At(x, y)) ? 1 : 0;
  }
  return count;
}

int ScreenshotImage::DistinctColors() const {
  std::set<int> colors;
  for (int y = 0; y < height(); y += 2) {
    for (int x = 0; x < width(); x += 2) {
      const SDL_Color c = At(x, y);
      // Keeps the top 4 bits of each channel, so (25, 25, 102) becomes 0x116 and slight shading
      // adds no colours.
      colors.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
    }
  }
  return static_cast<int>(colors.size());
}

bool Near(SDL_Color color, int r, int g, int b, int tolerance) {
  return std::abs(color.r - r) <= tolerance && std::abs(color.g - g) <= tolerance &&
         std::abs(color.b - b) <= tolerance;
}

}  // namespace smoke
