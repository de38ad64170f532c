#pragma once

#include <string_view>

namespace engine {

// The four fonts that labels switch between by language.
enum class FontKind {
  Start,            // the label's own font: Latin scripts, and any language without a rule
  ChineseJapanese,  // Chinese and Japanese
  Korean,
  Cyrillic,  // Russian
};

// The font a label uses for `language` (a game language name, as the sheets' header names it).
FontKind FontKindForLanguage(std::string_view language);

}  // namespace engine
