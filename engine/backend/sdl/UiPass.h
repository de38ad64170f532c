#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/backend/sdl/Affine2D.h"
#include "engine/backend/sdl/EffectCompositor.h"
#include "engine/backend/sdl/PixelSize.h"
#include "engine/backend/sdl/QuadPainter.h"
#include "engine/backend/sdl/SpriteCache.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace engine::sdl {

// Draws the UI canvases in their order, each graphic in hierarchy order: images (sprite or plain colour,
// every fill method, kept aspect), texts, masks as clip rectangles, canvas-group alpha (already in each
// item's colour), the group alpha animators give whole windows, and the graphics' material looks.
class UiPass {
 public:
  UiPass(SpriteCache& sprites, TextRenderer& text, QuadPainter& painter, EffectCompositor& effects,
         SDL_Renderer* renderer);

  static bool WantsEffects(const std::vector<ui::UiCanvasDraw>& canvases);
  void Draw(const std::vector<ui::UiCanvasDraw>& canvases, PixelSize output);

  // The unit square (y down) onto an item's quad, in output pixels from the top left.
  static Affine2D UnitToScreen(const ui::UiDrawItem& item, PixelSize output);
  static SDL_Rect ClipRect(const ui::UiRect& clip, PixelSize output);

 private:
  void DrawImage(const ui::Image& image, const ui::UiDrawItem& item, PixelSize output);
  void DrawText(const ui::Text& text, const ui::UiDrawItem& item, PixelSize output);
  void UseClip(const std::optional<SDL_Rect>& clip);

  SpriteCache& sprites_;
  TextRenderer& text_;
  QuadPainter& painter_;
  EffectCompositor& effects_;
  SDL_Renderer* renderer_;
  std::optional<SDL_Rect> clip_;
};

}  // namespace engine::sdl
