/*
 * Checks how the text of a sheet is split into a header of languages and rows of cells. Nearly all
 * of it is one table of cases, each with a text and the languages and rows expected from it, run
 * through a single parameterised test. The cases fix the order of the parsing steps as much as the
 * format: quotes, line break markers, separators and trimming affect one another.
 */
#include "engine/l10n/LocalizationSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The languages leave out the header's first cell, while each row keeps its key as the first cell.
struct SheetCase {
  const char* name;
  std::string text;
  std::vector<std::string> languages;
  Rows rows;
};

// GoogleTest finds this by argument type and uses it to show a parameter, so a failure prints the
// case name and not the raw struct.
void PrintTo(const SheetCase& sheetCase, std::ostream* out) {
  *out << sheetCase.name;
}

class SheetParsing : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetParsing, SplitsIntoLanguagesAndRows) {
  const auto& expected = GetParam();
  const auto sheet = LocalizationSheet::Parse(expected.text);
  EXPECT_TRUE(sheet.HasHeader());
  EXPECT_EQ(sheet.Languages(), expected.languages);
  EXPECT_EQ(sheet.Rows(), expected.rows);
}

const std::vector<std::string> kEnRu = {"English", "Russian"};

// "[Newline]" acts before rows are split: outside quotes "k;a[Newline]b;c" becomes the rows k, a
// and b, c. "[newline]" acts inside a finished cell, so it never ends a row. "[comma]" likewise
// becomes ";" without splitting the cell. Trimming follows the removal of quotes, so a quoted "
// spaced  " loses its spaces too. With empty quotes, the span in the text "";b;"c" reaches to the
// quote before c and loses its three quotes; the rest, c", joins it as plain text, giving the one
// cell ;b;c". Rows are never padded or cut to the header's length.
INSTANTIATE_TEST_SUITE_P(
    Format, SheetParsing,
    ::testing::Values(
        SheetCase{"PlainRows", "Key;English;Russian\nHello;Hello;Привет\nBye;Bye;Пока", kEnRu,
                  Rows{{"Hello", "Hello", "Привет"}, {"Bye", "Bye", "Пока"}}},
        SheetCase{"CellsAndHeaderAreTrimmed", " Key ; English ;\tRussian \n  k ;  v  ; w\t", kEnRu,
                  Rows{{"k", "v", "w"}}},
        SheetCase{"UnicodeSpacesAreTrimmed",
                  "Key;Japanese\nk;\u3000テキスト\u00A0",
                  {"Japanese"},
                  Rows{{"k", "テキスト"}}},
        SheetCase{"EmptyLinesAreSkipped", "\n\nKey;English\n\nk;v\n\n", {"English"}, Rows{{"k", "v"}}},
        SheetCase{
            "CarriageReturnsEndingRowsAreTrimmed", "Key;English\r\nk;v\r\n", {"English"}, Rows{{"k", "v"}}},
        SheetCase{"QuotedSeparatorStaysInOneCell", "Key;English;Russian\nk;\"a; b\";c", kEnRu,
                  Rows{{"k", "a; b", "c"}}},
        SheetCase{"QuotedLineBreakStaysInOneCell", "Key;English;Russian\nk;\"line one\nline two\";c", kEnRu,
                  Rows{{"k", "line one\nline two", "c"}}},
        SheetCase{"QuotedTextIsTrimmedAfterItsQuotesAreDropped",
                  "Key;English\nk;\"  spaced  \"",
                  {"English"},
                  Rows{{"k", "spaced"}}},
        SheetCase{"SameQuotedTextTwice",
                  "Key;English\na;\"x;y\"\nb;\"x;y\"",
                  {"English"},
                  Rows{{"a", "x;y"}, {"b", "x;y"}}},
        SheetCase{"CapitalNewlineInsideQuotesIsALineBreak",
                  "Key;English\nk;\"a[Newline]b\"",
                  {"English"},
                  Rows{{"k", "a\nb"}}},
        SheetCase{"CapitalNewlineOutsideQuotesEndsTheRow",
                  "Key;English\nk;a[Newline]b;c",
                  {"English"},
                  Rows{{"k", "a"}, {"b", "c"}}},
        SheetCase{"SmallNewlineInACellIsALineBreak",
                  "Key;English\nk;a[newline]b",
                  {"English"},
                  Rows{{"k", "a\nb"}}},
        SheetCase{"OtherSpellingsOfNewlineStay",
                  "Key;English\nk;a[NEWLINE]b",
                  {"English"},
                  Rows{{"k", "a[NEWLINE]b"}}},
        SheetCase{
            "CommaMarkerReadsAsSeparator", "Key;English\nk;a[comma] b", {"English"}, Rows{{"k", "a; b"}}},
        SheetCase{
            "HeaderCellsAreOnlyTrimmed", "Key;Eng[comma]lish\nk;v", {"Eng[comma]lish"}, Rows{{"k", "v"}}},
        SheetCase{
            "UnclosedQuoteStaysAsText", "Key;English\nk;5\" tall", {"English"}, Rows{{"k", "5\" tall"}}},
        // "" is no empty cell: the span runs on to the next double quote and swallows the separators on its
        // way.
        SheetCase{"EmptyQuotesRunToTheNextQuote", "Key;English;Russian\nk;\"\";b;\"c\"", kEnRu,
                  Rows{{"k", ";b;c\""}}},
        SheetCase{"ShortAndLongRowsKeepTheirCells", "Key;English;Russian\nshort;a\nlong;a;b;c", kEnRu,
                  Rows{{"short", "a"}, {"long", "a", "b", "c"}}},
        SheetCase{"HeaderOnly", "Key;English", {"English"}, Rows{}}),
    [](const auto& info) { return std::string(info.param.name); });

// Blank lines are skipped, so a text of nothing else has no header. That differs from the
// HeaderOnly case above, which has a header and no rows.
TEST(SheetParsing, EmptyTextHasNoHeader) {
  EXPECT_FALSE(LocalizationSheet::Parse("").HasHeader());
  EXPECT_FALSE(LocalizationSheet::Parse("\n\n").HasHeader());
}

}  // namespace
}  // namespace engine
