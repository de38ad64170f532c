/*
 * Checks text handling from the bytes up: UTF-8 helpers that count and cut by code point, the
 * parser that turns colour, bold and size tags into runs, and the Text component built on both.
 * The first tests call free functions on string literals and need no world. The last one puts a
 * Text in a UiScene and reads back its count, visible text and run colours. Most strings mix
 * scripts, so a helper that counted bytes would give a different number.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

struct CountCase {
  const char* text;
  // Expected number of code points; "Привет" is 12 bytes long but counts 6.
  size_t characters;
};

class CodePointCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CodePointCount, CountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length(GetParam().text), GetParam().characters) << GetParam().text;
}

// The dice literal is split before "b" because a hex escape takes in as many hex digits as follow,
// and b is one. Among the broken inputs, "ab\xE4\xBD" opens a three-byte sequence that ends one
// byte early, so a and b count one each and the two leftover bytes one each, giving 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodePointCount,
    ::testing::Values(CountCase{"", 0}, CountCase{"Attack", 6}, CountCase{"Привет", 6},
                      CountCase{"你好世界", 4}, CountCase{"공격", 2}, CountCase{"🎲🃏", 2},
                      CountCase{"a\xF0\x9F\x8E\xB2"
                                "b",
                                3},
                      CountCase{"Ñandú", 5},
                      // broken UTF-8: each stray byte counts alone, nothing is read past the end
                      CountCase{"\xD0", 1}, CountCase{"ab\xE4\xBD", 4}, CountCase{"\xFF\xFE", 2}));

TEST(Utf8Test, PrefixAndSkipCutBetweenCharacters) {
  // Eight characters of one, two, three and four bytes: indexes 0 to 3 are "Да, ", 4 and 5 are 你好,
  // 6 is the dice and 7 the exclamation mark.
  const std::string text = "Да, 你好🎲!";
  EXPECT_EQ(Utf8Prefix(text, 2), "Да");
  EXPECT_EQ(Utf8Prefix(text, 5), "Да, 你");
  EXPECT_EQ(Utf8Skip(text, 6), "🎲!");
  // A count past the end is clamped: the prefix is then the whole text and the rest is empty.
  EXPECT_EQ(Utf8Prefix(text, 100), text);
  EXPECT_EQ(Utf8Skip(text, 100), "");
  // Prefix and skip at the same index split the text with no loss or overlap, which the typing
  // effect below relies on.
  EXPECT_EQ(std::string(Utf8Prefix(text, 6)) + std::string(Utf8Skip(text, 6)), text);
  EXPECT_EQ(Utf8Decode("🎲", 0), U'🎲');
  EXPECT_EQ(Utf8Encode(U'Я'), "Я");
}

TEST(RichTextTest, ATransparentSpanHidesTheTypedRest) {
  // The typed-in message: the first characters shown, the rest kept in place but invisible.
  const std::string full = "Перетащи кубик";
  // The last two hex digits are the alpha, 00 here, so the tail keeps its characters but is drawn
  // fully transparent.
  const std::string typed =
      std::string(Utf8Prefix(full, 4)) + "<color=#C3B7A500>" + std::string(Utf8Skip(full, 4)) + "</color>";
  const auto runs = ParseRichText(typed);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Пере");
  // Text outside a colour tag carries no colour of its own, which differs from carrying white or
  // black.
  EXPECT_FALSE(runs[0].color.has_value());
  EXPECT_EQ(runs[1].text, "тащи кубик");
  ASSERT_TRUE(runs[1].color.has_value());
  EXPECT_NEAR(runs[1].color->r, 0xC3 / 255.0f, 1e-6);
  EXPECT_NEAR(runs[1].color->g, 0xB7 / 255.0f, 1e-6);
  EXPECT_NEAR(runs[1].color->b, 0xA5 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(runs[1].color->a, 0);
  // Stripping removes the tags but keeps the hidden tail, since transparency does not make it less
  // a part of the text.
  EXPECT_EQ(StripRichText(typed), full);
}

struct SpanCase {
  const char* what;
  const char* text;
  // Expected runs in reading order; an empty text gives no runs at all, not one empty run.
  std::vector<TextRun> runs;
};

// A run with no colour, style or size set, as the parser gives for text outside tags.
TextRun Plain(std::string text) {
  return {std::move(text), std::nullopt, false, false, std::nullopt};
}
TextRun Colored(std::string text, Color color) {
  return {std::move(text), color, false, false, std::nullopt};
}

class RichTextSpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(RichTextSpans, SplitIntoRuns) {
  EXPECT_EQ(ParseRichText(GetParam().text), GetParam().runs) << GetParam().what;
}

// Colours take three, six or eight hex digits or a name, and alpha is 1 when left out. "#12" fits
// none of these, so its opening tag stays text, and so does the closing tag, which then has
// nothing to close. Rejected tags do not split the text: "a</color>b" is one run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextSpans,
    ::testing::Values(
        SpanCase{"plain", "Hello", {Plain("Hello")}}, SpanCase{"empty", "", {}},
        SpanCase{"a coloured word",
                 "a <color=#FF0000>red</color> b",
                 {Plain("a "), Colored("red", {1, 0, 0, 1}), Plain(" b")}},
        SpanCase{"short form, quotes and a name",
                 "<color=\"#0F0\">x</color><color=white>y</color>",
                 {Colored("x", {0, 1, 0, 1}), Colored("y", {1, 1, 1, 1})}},
        SpanCase{"nested: the inner colour wins, then the outer returns",
                 "<color=#FF0000>a<color=#0000FF>b</color>c</color>",
                 {Colored("a", {1, 0, 0, 1}), Colored("b", {0, 0, 1, 1}), Colored("c", {1, 0, 0, 1})}},
        SpanCase{
            "an open tag runs to the end", "x<color=#000000FF>yz", {Plain("x"), Colored("yz", {0, 0, 0, 1})}},
        SpanCase{"a malformed colour is text", "<color=#12>x</color>", {Plain("<color=#12>x</color>")}},
        SpanCase{"a closing tag that closes nothing is text", "a</color>b", {Plain("a</color>b")}},
        SpanCase{"a lone angle bracket is text", "3 < 4 > 2", {Plain("3 < 4 > 2")}},
        SpanCase{"bold and size",
                 "<b>B</b><size=20>S</size>",
                 {{"B", std::nullopt, true, false, std::nullopt}, {"S", std::nullopt, false, false, 20}}},
        SpanCase{"Cyrillic, CJK and emoji inside spans",
                 "<color=#FFFFFF00>Да 你🎲</color>",
                 {Colored("Да 你🎲", {1, 1, 1, 0})}}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return "case" + std::to_string(info.index); });

TEST(TextTest, CountsVisibleCharactersAndHonoursTheRichTextFlag) {
  UiScene scene;
  // The box is made without an Image, so the Text is the one graphic on the object.
  Text& label = scene.Box("Label", {0, 0, 300, 40}, nullptr, false).AddComponent<Text>();
  label.text = "<color=#FF0000FF>Жизнь</color> 12/20 🎲";
  // Five letters, a space, five characters of "12/20", a space and the dice make 13; the tags are
  // not counted.
  EXPECT_EQ(label.characterCount(), 13u);
  EXPECT_EQ(label.VisibleText(), "Жизнь 12/20 🎲");
  EXPECT_EQ(label.RunColor(label.Runs()[0]), (Color{1, 0, 0, 1}));
  // The second run has no colour of its own and falls back to the label's.
  EXPECT_EQ(label.RunColor(label.Runs()[1]), label.color);
  // With the flag off the markup is ordinary text, so the next reads give one run with the tags in
  // it.
  label.richText = false;
  EXPECT_EQ(label.Runs().size(), 1u);
  EXPECT_EQ(label.VisibleText(), label.text);
}

}  // namespace
