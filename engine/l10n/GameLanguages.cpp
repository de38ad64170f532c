/*
 * Maps language names and locale codes to the game's languages. Both lookups first reduce their
 * input to a lower-case key, then scan a small table, and fall back to English when no entry
 * matches.
 */
#include "engine/l10n/GameLanguages.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kFallbackLanguage = "English";

struct SystemName {
  std::string_view system;  // lower case, only letters
  std::string_view game;
};

constexpr std::array<SystemName, 13> kSystemNames = {{
    {"chinese", "Chinese"},
    {"chinesesimplified", "Chinese"},
    {"chinesetraditional", "Chinese"},
    {"french", "French"},
    {"german", "German"},
    {"italian", "Italian"},
    {"japanese", "Japanese"},
    {"korean", "Korean"},
    {"polish", "Polish"},
    {"portuguese", "Portuguese"},
    {"russian", "Russian"},
    {"spanish", "Spanish"},
    {"turkish", "Turkish"},
}};

// English has no entry here or in the table above: "en" reaches it through the fallback, like an
// unknown code.
constexpr std::array<SystemName, 11> kLanguageSubtags = {{
    {"zh", "Chinese"},
    {"fr", "French"},
    {"de", "German"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"es", "Spanish"},
    {"tr", "Turkish"},
}};

// Changes only A to Z, whatever the C locale, and leaves the bytes of non-ASCII characters as they
// are.
char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view GameLanguageFor(std::string_view normalized, const auto& table) {
  for (const auto& entry : table) {
    if (entry.system == normalized) return entry.game;
  }
  return kFallbackLanguage;
}

}  // namespace

std::optional<int> GameLanguageIndex(std::string_view language) {
  const auto found = std::find(kGameLanguages.begin(), kGameLanguages.end(), language);
  if (found == kGameLanguages.end()) return std::nullopt;
  // The distance from the start is the index, so "Russian" gives 1.
  return static_cast<int>(found - kGameLanguages.begin());
}

std::string_view GameLanguageForSystemLanguage(std::string_view systemLanguage) {
  std::string normalized;
  for (const char c : systemLanguage) {
    // "Chinese (Traditional)" becomes "chinesetraditional", the spelling used in the table.
    if (c == ' ' || c == '-' || c == '_' || c == '(' || c == ')') continue;
    normalized.push_back(ToLowerAscii(c));
  }
  // The result views a constant's text, not the local string, so it stays valid after the return.
  return GameLanguageFor(normalized, kSystemNames);
}

std::string_view GameLanguageForLocale(std::string_view locale) {
  std::string subtag;
  for (const char c : locale) {
    // "pt_BR.UTF-8" stops at '_' and leaves "pt"; "C" becomes "c", which matches no entry and
    // gives English.
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    subtag.push_back(ToLowerAscii(c));
  }
  return GameLanguageFor(subtag, kLanguageSubtags);
}

}  // namespace engine
