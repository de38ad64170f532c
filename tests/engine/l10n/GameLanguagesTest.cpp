/*
 * Checks how a system language name or a locale code is turned into one of the game's languages,
 * and which index each language has in kGameLanguages. The two fallbacks accept any text and end
 * in English when nothing fits. The index lookup is strict instead and returns no value for an
 * unknown name.
 */
#include "engine/l10n/GameLanguages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine {
namespace {

using Mapping = std::pair<std::string, std::string>;

class SystemLanguageFallback : public ::testing::TestWithParam<Mapping> {};

TEST_P(SystemLanguageFallback, MapsToAGameLanguage) {
  EXPECT_EQ(GameLanguageForSystemLanguage(GetParam().first), GetParam().second);
}

// Chinese is recognised with a variant written after it, with or without a space or brackets.
// Letter case does not matter, as "TURKISH" shows, and a real language the game lacks, such as
// Dutch, gives English.
INSTANTIATE_TEST_SUITE_P(Names, SystemLanguageFallback,
                         ::testing::Values(Mapping{"Chinese", "Chinese"},
                                           Mapping{"Chinese Simplified", "Chinese"},
                                           Mapping{"ChineseTraditional", "Chinese"},
                                           Mapping{"Chinese (traditional)", "Chinese"},
                                           Mapping{"French", "French"}, Mapping{"German", "German"},
                                           Mapping{"Italian", "Italian"}, Mapping{"Japanese", "Japanese"},
                                           Mapping{"Korean", "Korean"}, Mapping{"Polish", "Polish"},
                                           Mapping{"Portuguese", "Portuguese"}, Mapping{"Russian", "Russian"},
                                           Mapping{"Spanish", "Spanish"}, Mapping{"Turkish", "Turkish"},
                                           Mapping{"TURKISH", "Turkish"}, Mapping{"English", "English"},
                                           Mapping{"Dutch", "English"}, Mapping{"Ukrainian", "English"},
                                           Mapping{"Unknown", "English"}, Mapping{"", "English"}));

class LocaleFallback : public ::testing::TestWithParam<Mapping> {};

TEST_P(LocaleFallback, MapsToAGameLanguage) {
  EXPECT_EQ(GameLanguageForLocale(GetParam().first), GetParam().second);
}

// The language code at the front decides, whatever region, script, encoding or modifier follows
// "_", "-", "." or "@": "pt_BR.UTF-8" and "pt-PT" both give Portuguese. Case is ignored ("DE_de"),
// and "C" and "POSIX" name no language, so they give English.
INSTANTIATE_TEST_SUITE_P(
    Codes, LocaleFallback,
    ::testing::Values(Mapping{"pt_BR.UTF-8", "Portuguese"}, Mapping{"pt-PT", "Portuguese"},
                      Mapping{"zh-Hant-TW", "Chinese"}, Mapping{"zh_CN", "Chinese"}, Mapping{"ru", "Russian"},
                      Mapping{"DE_de", "German"}, Mapping{"fr_FR@euro", "French"}, Mapping{"it", "Italian"},
                      Mapping{"ja_JP", "Japanese"}, Mapping{"ko", "Korean"}, Mapping{"pl_PL", "Polish"},
                      Mapping{"es_MX", "Spanish"}, Mapping{"tr_TR", "Turkish"}, Mapping{"en_US", "English"},
                      Mapping{"nl_NL", "English"}, Mapping{"C", "English"}, Mapping{"POSIX", "English"},
                      Mapping{"", "English"}));

TEST(GameLanguages, DropdownIndexOfEachLanguage) {
  for (int index = 0; index < static_cast<int>(kGameLanguages.size()); ++index) {
    EXPECT_EQ(GameLanguageIndex(kGameLanguages[index]), index);
  }
  // The loop above would still pass if the list were reordered; these two fixed positions would
  // not.
  EXPECT_EQ(GameLanguageIndex("Chinese"), 2);
  EXPECT_EQ(GameLanguageIndex("Polish"), 10);
  // Unlike the fallbacks above, the index lookup tells letter case apart.
  EXPECT_EQ(GameLanguageIndex("english"), std::nullopt);
  EXPECT_EQ(GameLanguageIndex("Dutch"), std::nullopt);
}

}  // namespace
}  // namespace engine
