#pragma once

#include "engine/ui/TextMeasurer.h"

namespace engine::ui {

// Text sizes without fonts, the same on every machine: each code point advances a fixed share of the font
// size, a full-width one (CJK ideographs, kana, Hangul, full-width forms) a whole size; lines are as tall as
// Noto Sans makes them. Close enough to the real fonts that a text it fits also fits on screen, give or take
// a few per cent.
class EstimatedTextMeasurer : public TextMeasurer {
 public:
  static constexpr float kAdvance = 0.55f;
  static constexpr float kFullWidthAdvance = 1.0f;
  static constexpr float kLineHeight = 1.36f;
  static constexpr float kAscent = 1.07f;

  TextMetrics Measure(std::string_view text, std::string_view font, float size, bool bold = false) override;

  // The advance of one code point, in font sizes.
  static float AdvanceOf(char32_t codePoint);
  static bool IsFullWidth(char32_t codePoint);
};

}  // namespace engine::ui
