/*
 * Checks where LayOutText puts glyphs: line breaks, alignment, kerning, fallback faces and the
 * styles of runs. FixedGlyphs replaces real fonts with round numbers, so each expected position
 * can be worked out by hand and no font file is needed. Lay and LayRuns pass the text through with
 * a box 100 high, and Line collects the characters found at a given height to compare them with
 * the expected text.
 */
#include "engine/backend/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::sdl {
namespace {

// Every character 10 pixels wide, CJK 20; lines 12 apart with the baseline 8 below their top. "AV" kerns -2.
class FixedGlyphs : public GlyphSource {
 public:
  Typeface FaceFor(Typeface preferred, char32_t codepoint, int) override {
    // The preferred face is kept below U+3000, bold included; characters from there on switch to
    // the CJK face.
    return codepoint >= 0x3000 ? Typeface::CjkJapanese : preferred;
  }
  int Advance(Typeface typeface, int, char32_t) override {
    return typeface == Typeface::CjkJapanese ? 20 : 10;
  }
  int Kerning(Typeface, int, char32_t previous, char32_t codepoint) override {
    return previous == U'A' && codepoint == U'V' ? -2 : 0;
  }
  // The ascents differ on purpose: with the baseline at 8, a CJK glyph 10 tall above it starts at
  // -2, two pixels over its Latin neighbours.
  int Ascent(Typeface typeface, int) override { return typeface == Typeface::CjkJapanese ? 10 : 8; }
  int LineSkip(Typeface, int) override { return 12; }
};

std::u32string Line(const TextLayout& layout, float top) {
  std::u32string line;
  for (const auto& glyph : layout.glyphs) {
    // The height asked for is that of Latin glyphs; CJK ones on the same line sit 2 higher.
    // Comparing floats exactly works because the metrics are whole numbers. Spaces leave no glyph,
    // so "one two" reads back as "onetwo".
    if (glyph.typeface != Typeface::CjkJapanese && glyph.top == top) line += glyph.codepoint;
    if (glyph.typeface == Typeface::CjkJapanese && glyph.top == top - 2) line += glyph.codepoint;
  }
  return line;
}

TextLayout Lay(std::string_view text, float width, TextLayoutStyle style = {}) {
  FixedGlyphs glyphs;
  // A width of 0 sets no limit, which the kerning and fallback tests use to stay on one line.
  return LayOutText(PlainRuns(text), style, width, 100, glyphs);
}

TextLayout LayRuns(const std::vector<StyledRun>& runs, float width, TextLayoutStyle style = {}) {
  FixedGlyphs glyphs;
  return LayOutText(runs, style, width, 100, glyphs);
}

TEST(TextLayout, WrapsAtSpaces) {
  // "one two" takes 7 * 10 = 70 of the 75; with " three" it would need 130.
  auto layout = Lay("one two three", 75);
  ASSERT_EQ(layout.lineCount, 2);
  EXPECT_EQ(Line(layout, 0), U"onetwo");
  EXPECT_EQ(Line(layout, 12), U"three");
  EXPECT_FLOAT_EQ(layout.width, 70);  // "one two" without the space it broke at
  EXPECT_FLOAT_EQ(layout.height, 24);
}

TEST(TextLayout, BreaksAWordLongerThanTheBox) {
  // Three characters fit in 35, giving abc, def and gh at heights 0, 12 and 24.
  auto layout = Lay("abcdefgh", 35);
  ASSERT_EQ(layout.lineCount, 3);
  EXPECT_EQ(Line(layout, 0), U"abc");
  EXPECT_EQ(Line(layout, 24), U"gh");
}

TEST(TextLayout, LineFeedsAlwaysBreakAndEmptyLinesCount) {
  auto layout = Lay("a\n\nb", 0);
  EXPECT_EQ(layout.lineCount, 3);
  // The empty line takes its 12 pixels too, so "b" starts at 24 instead of 12.
  EXPECT_EQ(Line(layout, 24), U"b");
}

TEST(TextLayout, WithoutWrapOnlyLineFeedsBreak) {
  TextLayoutStyle style;
  style.wrap = false;
  auto layout = Lay("one two three", 30, style);
  EXPECT_EQ(layout.lineCount, 1);
  EXPECT_FLOAT_EQ(layout.width, 130);
}

TEST(TextLayout, CjkBreaksBetweenCharacters) {
  // Two characters of 20 fit in 45 and a third would need 60; the break comes without a space.
  auto layout = Lay("\u6c49\u5b57\u6c49\u5b57", 45);
  ASSERT_EQ(layout.lineCount, 2);
  EXPECT_EQ(Line(layout, 0), U"\u6c49\u5b57");
}

TEST(TextLayout, FallbackFaceSharesTheBaseline) {
  auto layout = Lay("a\u6c49", 0);
  ASSERT_EQ(layout.glyphs.size(), 2u);
  // Top plus ascent is the baseline: 0 + 8 for the Latin glyph, -2 + 10 for the CJK one.
  EXPECT_FLOAT_EQ(layout.glyphs[0].top + 8, layout.glyphs[1].top + 10);
}

TEST(TextLayout, KerningMovesThePen) {
  auto layout = Lay("AV", 0);
  ASSERT_EQ(layout.glyphs.size(), 2u);
  // A's advance of 10 less 2 of kerning puts V at 8, and the line ends at 8 + 10 = 18.
  EXPECT_FLOAT_EQ(layout.glyphs[1].penX, 8);
  EXPECT_FLOAT_EQ(layout.width, 18);
}

TEST(TextLayout, Alignment) {
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float x;
    float top;
  };
  // "ab" is 20 wide and 12 high in a box of 100 by 100: centred at (100 - 20) / 2 = 40 and (100 -
  // 12) / 2 = 44, pushed to the far edges at 80 and 88.
  for (const Case& c : {Case{HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
                        Case{HorizontalAlign::Center, VerticalAlign::Middle, 40, 44},
                        Case{HorizontalAlign::Right, VerticalAlign::Bottom, 80, 88}}) {
    TextLayoutStyle style;
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    auto layout = Lay("ab", 100, style);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].penX, c.x);
    EXPECT_FLOAT_EQ(layout.glyphs[0].top, c.top);
  }
}

TEST(TextLayout, RunsWithoutColourTakeTheLabels) {
  TextLayoutStyle style;
  style.color = Color(1, 1, 1, 0.5f);
  auto layout = LayRuns(
      {{"a", std::nullopt, false, std::nullopt}, {"b", Color(1, 0, 0, 0), false, std::nullopt}}, 0, style);
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_EQ(layout.glyphs[0].color, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(layout.glyphs[1].color, Color(1, 0, 0, 0));  // a see-through run keeps its place
  EXPECT_FLOAT_EQ(layout.width, 20);
}

TEST(TextLayout, BoldRunUsesTheBoldFace) {
  auto layout =
      LayRuns({{"a", std::nullopt, false, std::nullopt}, {"b", std::nullopt, true, std::nullopt}}, 0);
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_EQ(layout.glyphs[0].typeface, Typeface::Sans);
  EXPECT_EQ(layout.glyphs[1].typeface, Typeface::SansBold);
}

TEST(TextLayout, SizedRunIsScaledToPixels) {
  TextLayoutStyle style;
  style.pixelSize = 20;
  style.runSizeScale = 0.5f;
  // The run's own 60 is multiplied by 0.5 to give 30; the run without a size takes the label's 20
  // unscaled.
  auto layout = LayRuns({{"a", std::nullopt, false, std::nullopt}, {"b", std::nullopt, false, 60}}, 0, style);
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_EQ(layout.glyphs[0].pixelSize, 20);
  EXPECT_EQ(layout.glyphs[1].pixelSize, 30);
}

TEST(TextLayout, EmptyTextHasNoLines) {
  auto layout = Lay("", 100);
  EXPECT_EQ(layout.lineCount, 0);
  EXPECT_TRUE(layout.glyphs.empty());
}

}  // namespace
}  // namespace engine::sdl
