#pragma once

#include <string_view>
#include <vector>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/GlyphSource.h"
#include "engine/backend/sdl/StyledRun.h"
#include "engine/core/Math.h"

namespace engine::sdl {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutStyle {
  Typeface typeface = Typeface::Sans;
  int pixelSize = 32;
  // Pixels per unit of a run's own size (the canvas scale).
  float runSizeScale = 1;
  // The colour of runs without their own.
  Color color = Color::White();
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float lineSpacing = 1.0f;
  // Lines longer than the box break at spaces (and between CJK characters); without it only line feeds do.
  bool wrap = true;
};

// One glyph of laid-out text: its pen position on the top edge of its face's line box, in pixels from the
// box's top left corner.
struct PlacedGlyph {
  char32_t codepoint;
  Typeface typeface;
  int pixelSize;
  float penX;
  float top;
  Color color;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;   // of the widest line
  float height = 0;  // of all lines
  int lineCount = 0;
};

// Places a label's runs in a box of the given size: line feeds, wrapping, alignment. Lines share a baseline
// across faces and sizes and are as tall as their tallest run.
TextLayout LayOutText(const std::vector<StyledRun>& runs, const TextLayoutStyle& style, float boxWidth,
                      float boxHeight, GlyphSource& glyphs);

// True for characters a line may break before or after without a space (CJK ideographs, kana, Hangul).
bool BreaksFreely(char32_t codepoint);

}  // namespace engine::sdl
