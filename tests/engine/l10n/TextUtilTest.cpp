/*
 * Checks trimming and substring replacement on UTF-8 text, the trimming through a table of input
 * and expected output.
 */
#include "engine/l10n/TextUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine {
namespace {

using TrimCase = std::pair<std::string, std::string>;

class Trim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(Trim, DropsUnicodeSpaceAtBothEnds) {
  EXPECT_EQ(TrimWhitespace(GetParam().first), GetParam().second);
}

// E3 80 is the start of U+3000 (E3 80 80) cut short, so it must not be trimmed as a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, Trim,
    ::testing::Values(TrimCase{"", ""}, TrimCase{" \t\r\n", ""}, TrimCase{"  a b  ", "a b"},
                      TrimCase{"\u00A0\u2003word\u3000\u202F", "word"}, TrimCase{"\u3000", ""},
                      // a zero-width space is no white space
                      TrimCase{"\u200Bword", "\u200Bword"}, TrimCase{"Привет ", "Привет"},
                      // bytes that are not UTF-8 are kept, even next to spaces
                      TrimCase{" \xFFx\xE3\x80 ", "\xFFx\xE3\x80"}, TrimCase{"\x80 ", "\x80"}));

TEST(ReplaceAll, ReplacesEveryOccurrenceOnce) {
  EXPECT_EQ(ReplaceAll("a<br>b<br>", "<br>", "\n"), "a\nb\n");
  // Inserted text is not searched again: three a's become six, where rescanning would never end.
  // An empty pattern, below, changes nothing.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll("", "a", "x"), "");
}

}  // namespace
}  // namespace engine
