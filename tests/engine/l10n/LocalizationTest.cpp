/*
 * Drives the process-wide localization table through its static calls, with semicolon-separated
 * sheets written to a temporary folder. The table outlives a single test, so the fixture resets it
 * both before and after each one. Without that, a folder, language or listener from one test would
 * show up in the next.
 */
#include "engine/l10n/Localization.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/l10n/LocalizationError.h"

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::Reset(); }
  void TearDown() override { Localization::Reset(); }
};

TEST_F(LocalizationTest, ProcessWideTableReadsItsFolderAtTheFirstLookup) {
  TempFolder folder;
  folder.Write("Menu.csv", "Key;English;Japanese\nPlay;Play;プレイ\n");
  // Only the folder is named here and nothing is loaded explicitly, so the lookups below must
  // trigger the reading themselves.
  Localization::SetSheetFolder(folder.Path());
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::CurrentFontKind(), FontKind::Start);
  EXPECT_EQ(Localization::Get("Play"), "Play");

  Localization::SetLanguage("Japanese");
  EXPECT_EQ(Localization::Get("Play"), "プレイ");
  EXPECT_EQ(Localization::CurrentFontKind(), FontKind::ChineseJapanese);
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "Japanese"}));
  EXPECT_THROW(Localization::Get("Quit"), LocalizationError);
  EXPECT_EQ(&Localization::Table(), &Localization::Table());
}

TEST_F(LocalizationTest, ResetEmptiesTheTable) {
  TempFolder folder;
  folder.Write("Menu.csv", "Key;English\nPlay;Play\n");
  EXPECT_TRUE(Localization::LoadFolder(folder.Path()));
  Localization::SetLanguage("Korean");
  int calls = 0;
  // Added before the reset, this listener must stay silent when the language is set again after
  // it.
  Localization::AddLanguageChangedListener([&](const std::string&) { ++calls; });
  Localization::Reset();
  Localization::SetLanguage("Korean");
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Localization::Languages().empty());
  EXPECT_TRUE(Localization::Table().SheetFolder().empty());
  EXPECT_TRUE(Localization::LoadFolder(folder.Path()));
}

}  // namespace
}  // namespace engine
