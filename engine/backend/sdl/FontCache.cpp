/*
 * Resolves a typeface to a file once through the locator, then opens one font per combination of
 * typeface, size and outline and hands out raw pointers that the cache keeps owning. FaceFor asks
 * those same opened fonts which of them has a glyph, so a lookup for text can itself open fonts
 * and throw as Get does.
 */
#include "engine/backend/sdl/FontCache.h"

#include <algorithm>
#include <array>

#include "engine/backend/sdl/SdlError.h"

namespace engine::sdl {

FontCache::FontCache(FontLocator locator) : locator_(std::move(locator)) {}

const FontFile& FontCache::File(Typeface typeface) {
  auto found = files_.find(typeface);
  // Find throws before emplace runs, so a missing file leaves no entry and the next call searches
  // again.
  if (found == files_.end()) found = files_.emplace(typeface, locator_.Find(typeface)).first;
  return found->second;
}

void FontCache::CheckFilesPresent() {
  for (Typeface typeface : {Typeface::Sans, Typeface::SansBold, Typeface::CjkJapanese, Typeface::CjkChinese,
                            Typeface::CjkKorean}) {
    File(typeface);
  }
}

TTF_Font* FontCache::Get(Typeface typeface, int pixelSize, int outline) {
  // Clamping comes before the key is built, so sizes 2 and 4 share one entry. At size 20 an
  // outline of 15 becomes 10.
  pixelSize = std::clamp(pixelSize, kSmallestSize, kLargestSize);
  outline = std::clamp(outline, 0, pixelSize / 2);
  auto key = std::make_tuple(typeface, pixelSize, outline);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second.get();
  const FontFile& file = File(typeface);
  FontPtr font(TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex));
  if (!font) ThrowSdlError("could not open the font " + file.path.string());
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  TTF_SetFontKerning(font.get(), 1);
  if (outline > 0) TTF_SetFontOutline(font.get(), outline);
  TTF_Font* opened = font.get();
  fonts_.emplace(key, std::move(font));
  return opened;
}

Typeface FontCache::FaceFor(Typeface preferred, char32_t codepoint, int pixelSize) {
  // ASCII skips the glyph check, so plain Latin text opens no font here.
  if (codepoint < 0x80 || TTF_GlyphIsProvided32(Get(preferred, pixelSize), codepoint) != 0) return preferred;
  // Hangul reads best in the Korean face; everything else CJK in the Japanese one.
  const bool hangul = (codepoint >= 0xAC00 && codepoint <= 0xD7A3) ||
                      (codepoint >= 0x1100 && codepoint <= 0x11FF) ||
                      (codepoint >= 0x3130 && codepoint <= 0x318F);
  const std::array<Typeface, 3> fallbacks =
      hangul ? std::array{Typeface::CjkKorean, Typeface::CjkJapanese, Typeface::Sans}
             : std::array{Typeface::CjkJapanese, Typeface::CjkKorean, Typeface::Sans};
  for (Typeface fallback : fallbacks) {
    // The preferred face has already been asked above and lacks the glyph.
    if (fallback == preferred) continue;
    if (TTF_GlyphIsProvided32(Get(fallback, pixelSize), codepoint) != 0) return fallback;
  }
  return preferred;
}

}  // namespace engine::sdl
