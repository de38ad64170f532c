/*
 * Checks the game's real text sheets rather than made-up ones. The fixture finds the folder
 * through an environment variable and reads each sheet raw, so the tests can look at the exact
 * bytes, at the parsed rows, and at what LocalizationTable logs when it loads the same folder.
 * Failure messages name the sheet, and mostly the key and language too, so that a bad cell can be
 * found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/l10n/GameLanguages.h"
#include "engine/l10n/LocalizationSheet.h"
#include "engine/l10n/LocalizationTable.h"
#include "engine/l10n/TextUtil.h"

namespace engine {
namespace {

struct Sheet {
  std::string name;
  std::string text;
};

// Gives an empty path when the variable is not set, which SetUp turns into a failure of its own.
std::filesystem::path SheetFolder() {
  const char* source = std::getenv("HALVANE_SOURCE_DIR");
  return source ? std::filesystem::path(source) / "assets" / "localization" : std::filesystem::path();
}

std::vector<Sheet> ReadGameSheets() {
  std::vector<Sheet> sheets;
  for (const auto& entry : std::filesystem::directory_iterator(SheetFolder())) {
    if (entry.path().extension() != LocalizationTable::kSheetExtension) continue;
    // Binary mode keeps carriage returns on every platform; text mode on Windows would hide them
    // from the line end test.
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    sheets.push_back({entry.path().filename().string(), content.str()});
  }
  // A directory is listed in no set order. Sorting makes it repeatable which of two sheets is
  // reported as the second holder of a key.
  std::sort(sheets.begin(), sheets.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return sheets;
}

class GameSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SheetFolder().empty()) GTEST_FAIL() << "HALVANE_SOURCE_DIR is not set";
    // Must come before the read, since directory_iterator throws for a missing folder. A fatal
    // failure here also keeps the test body from running.
    ASSERT_TRUE(std::filesystem::is_directory(SheetFolder())) << SheetFolder();
    sheets = ReadGameSheets();
    // Without any sheet the loops in the tests would check nothing and pass.
    ASSERT_FALSE(sheets.empty());
  }

  std::vector<Sheet> sheets;
};

TEST_F(GameSheets, EveryHeaderNamesTheTwelveLanguagesInOrder) {
  const std::vector<std::string> expected(kGameLanguages.begin(), kGameLanguages.end());
  for (const auto& sheet : sheets) {
    EXPECT_EQ(LocalizationSheet::Parse(sheet.text).Languages(), expected) << sheet.name;
  }
}

TEST_F(GameSheets, EveryKeyHasATextInEveryLanguageAndAppearsOnce) {
  std::map<std::string, std::string> sheetOfKey;
  for (const auto& sheet : sheets) {
    const auto parsed = LocalizationSheet::Parse(sheet.text);
    for (const auto& row : parsed.Rows()) {
      const std::string& key = row.front();
      EXPECT_FALSE(key.empty()) << sheet.name;
      // emplace keeps the existing entry when the key is known, so first->second still names the
      // sheet that had it first. The map spans all sheets, so repeats across sheets are found as
      // well as those within one.
      const auto [first, added] = sheetOfKey.emplace(key, sheet.name);
      EXPECT_TRUE(added) << "\"" << key << "\" is in " << first->second << " and again in " << sheet.name;
      EXPECT_EQ(row.size(), kGameLanguages.size() + 1) << "\"" << key << "\" in " << sheet.name;
      // Bounded by the row and by the language list, because a row of the wrong length is only
      // reported above and still walked. Column 0 is the key, hence column - 1 for the language.
      for (size_t column = 1; column < row.size() && column <= kGameLanguages.size(); ++column) {
        EXPECT_FALSE(TrimWhitespace(row[column]).empty())
            << "\"" << key << "\" has no " << kGameLanguages[column - 1] << " text in " << sheet.name;
        // Parsing drops the quotes that enclose a cell, so one that is left points to an unpaired
        // quote in the sheet.
        EXPECT_EQ(row[column].find('"'), std::string::npos)
            << "\"" << key << "\" has a stray double quote in " << kGameLanguages[column - 1] << " in "
            << sheet.name;
      }
    }
  }
  EXPECT_FALSE(sheetOfKey.empty());
}

TEST_F(GameSheets, SheetsHaveLineFeedEndsOnly) {
  for (const auto& sheet : sheets) {
    EXPECT_EQ(sheet.text.find('\r'), std::string::npos) << sheet.name;
    // These three bytes are the UTF-8 byte order mark.
    EXPECT_FALSE(sheet.text.starts_with("\xEF\xBB\xBF")) << sheet.name;
  }
}

TEST_F(GameSheets, LoadInEveryLanguageWithoutAComplaint) {
  Log::SetEcho(false);
  // From here on the log holds just what loading writes, and each such line becomes a failure
  // below.
  Log::Clear();
  LocalizationTable table;
  ASSERT_TRUE(table.LoadFolder(SheetFolder()));
  Log::SetEcho(true);
  for (const auto& line : Log::Lines()) ADD_FAILURE() << line.text;
  EXPECT_EQ(table.Languages(), std::vector<std::string>(kGameLanguages.begin(), kGameLanguages.end()));
  for (const auto language : kGameLanguages) {
    table.SetLanguage(std::string(language));
    // Get throws for a missing key or language, so this covers more than an empty text.
    EXPECT_FALSE(table.Get("Localization.resultPair").empty()) << language;
  }
}

}  // namespace
}  // namespace engine
