#pragma once

#include "engine/backend/sdl/FontLocator.h"

namespace engine::sdl {

// What laying out text needs to know of the fonts, in pixels at one size.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // The face that draws the code point, starting from the label's own.
  virtual Typeface FaceFor(Typeface preferred, char32_t codepoint, int pixelSize) = 0;
  virtual int Advance(Typeface typeface, int pixelSize, char32_t codepoint) = 0;
  virtual int Kerning(Typeface typeface, int pixelSize, char32_t previous, char32_t codepoint) = 0;
  virtual int Ascent(Typeface typeface, int pixelSize) = 0;
  virtual int LineSkip(Typeface typeface, int pixelSize) = 0;
};

}  // namespace engine::sdl
