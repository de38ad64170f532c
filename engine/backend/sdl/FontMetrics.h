#pragma once

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/GlyphSource.h"

namespace engine::sdl {

// The fonts' own metrics, read through SDL2_ttf without rendering a glyph: the same advances, kerning and
// line boxes the glyph atlas draws with, so text measured here lays out as it is drawn.
class FontMetrics : public GlyphSource {
 public:
  explicit FontMetrics(FontCache& fonts) : fonts_(fonts) {}

  Typeface FaceFor(Typeface preferred, char32_t codepoint, int pixelSize) override;
  int Advance(Typeface typeface, int pixelSize, char32_t codepoint) override;
  int Kerning(Typeface typeface, int pixelSize, char32_t previous, char32_t codepoint) override;
  int Ascent(Typeface typeface, int pixelSize) override;
  int LineSkip(Typeface typeface, int pixelSize) override;

 private:
  FontCache& fonts_;
};

}  // namespace engine::sdl
