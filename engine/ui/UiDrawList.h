#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas;
class Graphic;
class UiScreen;

// One graphic to draw: the backend reads the sprite, fill or text from `graphic` and draws it in the quad.
struct UiDrawItem {
  const Graphic* graphic = nullptr;
  // Screen pixels: bottom left, top left, top right, bottom right.
  std::array<Vector2, 4> corners;
  UiRect screenRect;
  // An image: its colour times its tint, alpha times the canvas groups above. A text: its tint with that
  // alpha; each run is drawn in Text::RunColor(run) times this.
  Color color;
  // Screen pixels per canvas unit along the rectangle's height: font sizes and outline widths scale by it.
  float pixelScale = 1;
  // The visible part left by the masks above; none when nothing clips it.
  std::optional<UiRect> clip;
};

struct UiCanvasDraw {
  const Canvas* canvas = nullptr;
  std::vector<UiDrawItem> items;  // first drawn first
};

// What the UI shows this frame, canvas by canvas in drawing order: every active, enabled graphic with a
// rectangle that is not fully transparent, parents before children, siblings in order. A mask's own graphic
// is left out when it does not show it; whatever a mask clips away completely is left out too.
std::vector<UiCanvasDraw> BuildUiDrawList(const UiScreen& screen);

}  // namespace engine::ui
