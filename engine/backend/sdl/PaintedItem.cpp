/*
 * Works out which output pixels a picture covers, and paints it directly or through a compositor
 * layer, depending on its look.
 */
#include "engine/backend/sdl/PaintedItem.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SDL_Rect BoundsOf(const SDL_FPoint (&corners)[4], int outputWidth, int outputHeight) {
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const SDL_FPoint& corner : corners) {
    left = std::min(left, corner.x), right = std::max(right, corner.x);
    top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
  }
  // Rounding outward keeps partly covered pixels: corners from 10.3 to 20.2 give 10 to 21, a width
  // of 11. Clamping both edges leaves a shape wholly outside the output with zero width or height.
  const int x0 = std::clamp(static_cast<int>(std::floor(left)), 0, outputWidth);
  const int y0 = std::clamp(static_cast<int>(std::floor(top)), 0, outputHeight);
  const int x1 = std::clamp(static_cast<int>(std::ceil(right)), 0, outputWidth);
  const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)), 0, outputHeight);
  return {x0, y0, x1 - x0, y1 - y0};
}

void PaintWithLook(EffectCompositor& effects, const MaterialLook& look, float outputHeight,
                   const SDL_Rect& bounds, const std::optional<SDL_Rect>& clip,
                   const std::function<void(float)>& paint) {
  if (!NeedsLayer(look)) {
    paint(1.0f);
    return;
  }
  SDL_Rect area = bounds;
  if (clip) SDL_IntersectRect(&bounds, &*clip, &area);
  // Blur radii are authored for a screen 1080 pixels high.
  const float radius = look.blurRadius * outputHeight / 1080.0f;
  // A radius of 8 on an output 2160 pixels high has become 16 by now.
  if (radius > 0) effects.BlurBackdrop(area, radius);
  effects.DrawThroughLayer(area, radius, look.shown, paint);
  effects.RestoreClip(clip);
}

}  // namespace engine::sdl
