/*
 * Answers layout questions by taking the font without an outline from the shared FontCache and
 * asking SDL2_ttf, so a first question about a face may open its file and can throw.
 */
#include "engine/backend/sdl/FontMetrics.h"

namespace engine::sdl {

Typeface FontMetrics::FaceFor(Typeface preferred, char32_t codepoint, int pixelSize) {
  return fonts_.FaceFor(preferred, codepoint, pixelSize);
}

int FontMetrics::Advance(Typeface typeface, int pixelSize, char32_t codepoint) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(fonts_.Get(typeface, pixelSize), codepoint, &minX, &maxX, &minY, &maxY, &advance) !=
      0)
    return 0;
  return advance;
}

int FontMetrics::Kerning(Typeface typeface, int pixelSize, char32_t previous, char32_t codepoint) {
  return TTF_GetFontKerningSizeGlyphs32(fonts_.Get(typeface, pixelSize), previous, codepoint);
}

int FontMetrics::Ascent(Typeface typeface, int pixelSize) {
  return TTF_FontAscent(fonts_.Get(typeface, pixelSize));
}

int FontMetrics::LineSkip(Typeface typeface, int pixelSize) {
  return TTF_FontLineSkip(fonts_.Get(typeface, pixelSize));
}

}  // namespace engine::sdl
