#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/l10n/LocalizationError.h"
#include "engine/l10n/LocalizationSheet.h"
#include "engine/l10n/LocalizationTable.h"

namespace engine {
namespace {

// Each quoted cell is rewritten where it stands: a sheet of very many of them reads in one pass (rewriting
// each one through the whole text took minutes for a sheet of this size).
TEST(LocalizationSheetFaults, ASheetOfAHundredThousandQuotedCellsReadsEveryCell) {
  constexpr int kRows = 100000;
  std::string text = "Key;English\n";
  for (int i = 0; i < kRows; ++i) text += "k" + std::to_string(i) + ";\"v;" + std::to_string(i) + "\"\n";
  const LocalizationSheet sheet = LocalizationSheet::Parse(text);
  ASSERT_EQ(sheet.Rows().size(), static_cast<size_t>(kRows));
  EXPECT_EQ(sheet.Rows()[0], (std::vector<std::string>{"k0", "v;0"}));
  EXPECT_EQ(sheet.Rows()[kRows - 1], (std::vector<std::string>{"k99999", "v;99999"}));
}

TEST(LocalizationSheetFaults, QuotedCellsWithTheSameTextAreEachRewrittenInPlace) {
  const LocalizationSheet sheet = LocalizationSheet::Parse("Key;A;B\nk;\"x;y\";\"x;y\"\nl;\"x;y\";plain\n");
  ASSERT_EQ(sheet.Rows().size(), 2u);
  EXPECT_EQ(sheet.Rows()[0], (std::vector<std::string>{"k", "x;y", "x;y"}));
  EXPECT_EQ(sheet.Rows()[1], (std::vector<std::string>{"l", "x;y", "plain"}));
}

// Damaged sheets beside a good one: the good one's texts are all there, the rest is logged, nothing throws.
TEST(LocalizationSheetFaults, DamagedSheetsLeaveTheGoodSheetsTexts) {
  TempFolder folder;
  folder.Write("A.csv", "Key;English;French\nLocalization.play;Play;Jouer\n");
  folder.Write("B.csv", std::string("\x7f"
                                    "ELF\0\xff\xfe;\n\0\0;\"",
                                    12));
  folder.Write("C.csv", "Key;English;French\nLocalization.quit;Qu");
  folder.Write("D.csv", "");
  Log::SetEcho(false);
  LocalizationTable table;
  table.SetSheetFolder(folder.Path());
  EXPECT_EQ(table.Get("Localization.play"), "Play");
  table.SetLanguage("French");
  EXPECT_EQ(table.Get("Localization.play"), "Jouer");
  EXPECT_THROW(table.Get("Localization.quit"), LocalizationError);  // its French cell was cut away
  EXPECT_TRUE(Log::Contains("D.csv is empty"));
  Log::SetEcho(true);
}

TEST(LocalizationSheetFaults, AMissingSheetFolderIsLoggedAndLookupsFailAsLookups) {
  Log::SetEcho(false);
  Log::Clear();
  LocalizationTable table;
  table.SetSheetFolder("/nonexistent/halvane/localization");
  EXPECT_THROW(table.Get("Localization.play"), LocalizationError);
  EXPECT_TRUE(Log::Contains("Localization: "));
  Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
