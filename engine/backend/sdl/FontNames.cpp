#include "engine/backend/sdl/FontNames.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace engine::sdl {

namespace {

// The name's words, lower case: split at anything that is not a letter or digit and where a capital follows a
// small letter ("NotoSansCJK-kr" -> noto, sans, cjk, kr).
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const bool split = !std::isalnum(c) ||
                       (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])));
    if (split && !word.empty()) words.push_back(word), word.clear();
    if (std::isalnum(c)) word += static_cast<char>(std::tolower(c));
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool Has(const std::vector<std::string>& words, std::initializer_list<std::string_view> any) {
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return std::any_of(any.begin(), any.end(),
                       [&](std::string_view wanted) { return word.rfind(wanted, 0) == 0; });
  });
}

}  // namespace

Typeface TypefaceForFont(std::string_view fontName) {
  const std::vector<std::string> words = Words(fontName);
  if (Has(words, {"korea", "kr", "hangul"})) return Typeface::CjkKorean;
  if (Has(words, {"sc", "simplified", "hans"})) return Typeface::CjkChinese;
  if (Has(words, {"cjk", "chinese", "japan", "jp", "kanji"})) return Typeface::CjkJapanese;
  if (Has(words, {"bold"})) return Typeface::SansBold;
  return Typeface::Sans;
}

}  // namespace engine::sdl
