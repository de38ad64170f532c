#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The game's languages, in the order of the settings dropdown; each name is also the language's column name
// in the text sheets and the text stored as "Language".
inline constexpr std::array<std::string_view, 12> kGameLanguages = {
    "English", "Russian", "Chinese",  "Spanish", "Portuguese", "French",
    "German",  "Turkish", "Japanese", "Korean",  "Polish",     "Italian",
};

// The dropdown index of a game language name (exact spelling), or nothing.
std::optional<int> GameLanguageIndex(std::string_view language);

// The game language for a system language given by its English name ("Portuguese", "Chinese (Traditional)",
// "ChineseSimplified"; case, spaces, hyphens, underscores and parentheses do not matter). Every language the
// game has no column for gives "English".
std::string_view GameLanguageForSystemLanguage(std::string_view systemLanguage);

// The same for a locale code as systems report them ("pt_BR.UTF-8", "zh-Hant-TW", "ru", "C"): the language
// subtag decides.
std::string_view GameLanguageForLocale(std::string_view locale);

}  // namespace engine
