#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <tuple>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/Handles.h"

namespace engine::sdl {

// Open fonts by typeface, pixel size and outline width. Fonts stay open for the cache's life, so their
// pointers can key other caches.
class FontCache {
 public:
  explicit FontCache(FontLocator locator = FontLocator());

  static constexpr int kSmallestSize = 4;
  static constexpr int kLargestSize = 400;

  // Opens the font on first use. Throws FontMissingError when the file is missing and SdlError when it does
  // not open. Sizes are clamped to the range above.
  TTF_Font* Get(Typeface typeface, int pixelSize, int outline = 0);

  // `preferred` when it draws `codepoint`, else the first other face that does (a Chinese name inside a Latin
  // label), else `preferred`, which shows its missing-glyph box.
  Typeface FaceFor(Typeface preferred, char32_t codepoint, int pixelSize);

  // Checks that every typeface's file is present; throws FontMissingError naming the first missing one.
  void CheckFilesPresent();

 private:
  const FontFile& File(Typeface typeface);

  FontLocator locator_;
  std::map<Typeface, FontFile> files_;
  std::map<std::tuple<Typeface, int, int>, FontPtr> fonts_;
};

}  // namespace engine::sdl
