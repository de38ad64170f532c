/*
 * Checks which font kind each language name leads to, as a table of name and kind pairs run
 * through one parameterised test. Names that are not known exactly, the empty one included, fall
 * back to FontKind::Start.
 */
#include "engine/l10n/FontRule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine {
namespace {

class FontRule : public ::testing::TestWithParam<std::pair<std::string, FontKind>> {};

TEST_P(FontRule, PicksTheFontByLanguage) {
  EXPECT_EQ(FontKindForLanguage(GetParam().first), GetParam().second);
}

// Of the twelve languages listed first, four leave Start: Russian, Korean, and Chinese and
// Japanese, which share one kind. A small first letter or a trailing space is enough to lose the
// match.
INSTANTIATE_TEST_SUITE_P(
    Languages, FontRule,
    ::testing::Values(std::pair{"English", FontKind::Start}, std::pair{"Russian", FontKind::Cyrillic},
                      std::pair{"Chinese", FontKind::ChineseJapanese}, std::pair{"Spanish", FontKind::Start},
                      std::pair{"Portuguese", FontKind::Start}, std::pair{"French", FontKind::Start},
                      std::pair{"German", FontKind::Start}, std::pair{"Turkish", FontKind::Start},
                      std::pair{"Japanese", FontKind::ChineseJapanese}, std::pair{"Korean", FontKind::Korean},
                      std::pair{"Polish", FontKind::Start}, std::pair{"Italian", FontKind::Start},
                      // only the exact names count
                      std::pair{"japanese", FontKind::Start}, std::pair{"Russian ", FontKind::Start},
                      std::pair{"Klingon", FontKind::Start}, std::pair{"", FontKind::Start}));

}  // namespace
}  // namespace engine
