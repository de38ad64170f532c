#pragma once

#include <string_view>

#include "engine/backend/sdl/FontLocator.h"

namespace engine::sdl {

// The typeface for a label's font name as scenes spell it: names that speak of Korean ("Korean", "KR") take
// the Korean CJK face, of Chinese or Japanese ("CJK", "Chinese", "Japan", "SC", "JP") the CJK faces, "Bold"
// the bold face; anything else (the Latin and Cyrillic fonts, an empty name) is Noto Sans. Case does not
// matter.
Typeface TypefaceForFont(std::string_view fontName);

}  // namespace engine::sdl
