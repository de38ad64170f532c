#pragma once

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/FontMetrics.h"
#include "engine/ui/TextMeasurer.h"

namespace engine::sdl {

// Measures labels with the fonts they are drawn in: the label's typeface (bold runs in the bold face, CJK
// characters in their fallback face), at the size rounded to whole pixels as drawn, laid out by the same
// code that places the glyphs. The font cache must outlive it.
class SdlTextMeasurer : public ui::TextMeasurer {
 public:
  explicit SdlTextMeasurer(FontCache& fonts) : metrics_(fonts) {}

  ui::TextMetrics Measure(std::string_view text, std::string_view font, float size,
                          bool bold = false) override;

 private:
  FontMetrics metrics_;
};

}  // namespace engine::sdl
