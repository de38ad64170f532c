/*
 * Checks the table that answers text lookups by key in a current language. Sheets reach it as
 * texts through ReadSheets, at once through LoadFolder, or at the first Get from the folder set
 * before; each successful reading leaves the language at English. Faults in sheets are logged and
 * reading goes on, whereas a lookup that finds nothing throws LocalizationError. The fixture
 * therefore watches both channels, the log and the message of the exception.
 */
#include "engine/l10n/LocalizationTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/l10n/LocalizationError.h"

namespace engine {
namespace {

const LocalizationTable::SheetText kGreetings{"Greetings.csv",
                                              "Key;English;Russian;German\n"
                                              "Hello;Hello;Привет;Hallo\n"
                                              "Bye;Bye;Пока;Tschüss\n"};

class LocalizationTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is shared by the whole program. It is muted because many tests provoke messages, and
    // emptied so that a test finds only its own.
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override { Log::SetEcho(true); }

  // The message of the failure that looking `key` up ends with; empty when it succeeds.
  std::string FailureOf(std::string_view key) {
    // Catches only LocalizationError; any other exception leaves the function and fails the test.
    try {
      table.Get(key);
    } catch (const LocalizationError& failure) {
      return failure.what();
    }
    return "";
  }

  // GoogleTest creates the fixture anew for each test, so every test starts with an unread table.
  LocalizationTable table;
};

TEST_F(LocalizationTableTest, LooksKeysUpInTheCurrentLanguage) {
  table.ReadSheets({kGreetings});
  EXPECT_EQ(table.CurrentLanguage(), "English");
  EXPECT_EQ(table.Get("Hello"), "Hello");
  table.SetLanguage("Russian");
  EXPECT_EQ(table.Get("Hello"), "Привет");
  table.SetLanguage("German");
  EXPECT_EQ(table.Get("Bye"), "Tschüss");
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Russian", "German"}));
}

TEST_F(LocalizationTableTest, UnknownLanguageFailsWithItsName) {
  table.ReadSheets({kGreetings});
  table.SetLanguage("Klingon");  // setting is never checked
  EXPECT_EQ(table.CurrentLanguage(), "Klingon");
  // The unknown language shows up at the lookup, even though the key itself exists in the sheet.
  EXPECT_EQ(FailureOf("Hello"), "Language not found: Klingon");
}

TEST_F(LocalizationTableTest, MissingKeyFailsWithTheKey) {
  table.ReadSheets({kGreetings});
  table.SetLanguage("Russian");
  EXPECT_EQ(FailureOf("Good night"), "Translation not found: Good night");
  // An empty key gets no special treatment: it is looked up and reported like any other.
  EXPECT_EQ(FailureOf(""), "Translation not found: ");
}

TEST_F(LocalizationTableTest, ReadingEndsInEnglishAndTellsTheListeners) {
  std::vector<std::string> told;
  table.AddLanguageChangedListener([&](const std::string& language) { told.push_back(language); });
  // Listeners are told even though the table has no sheets yet. Reading then puts the language
  // back to English and tells them again, which makes the two entries below.
  table.SetLanguage("Russian");
  table.ReadSheets({kGreetings});
  EXPECT_EQ(table.CurrentLanguage(), "English");
  EXPECT_EQ(told, (std::vector<std::string>{"Russian", "English"}));
}

TEST_F(LocalizationTableTest, ListenersCanBeRemovedEvenWhileTheyAreTold) {
  int firstCalls = 0;
  int secondCalls = 0;
  // Declared ahead of the listener, which captures it by reference: the id is known only once the
  // call below returns, and the listener reads it later, when it is told.
  LocalizationTable::ListenerId first = 0;
  first = table.AddLanguageChangedListener([&](const std::string&) {
    ++firstCalls;
    table.RemoveLanguageChangedListener(first);
  });
  const auto second = table.AddLanguageChangedListener([&](const std::string&) { ++secondCalls; });
  // Here the first listener removes itself while being told, and the second must still get its
  // turn. German then reaches only the second, and Polish neither, hence the counts 1 and 2.
  table.SetLanguage("French");
  table.SetLanguage("German");
  table.RemoveLanguageChangedListener(second);
  table.SetLanguage("Polish");
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 2);
}

TEST_F(LocalizationTableTest, AFailingListenerDoesNotStopTheLanguageChange) {
  table.AddLanguageChangedListener([](const std::string&) { throw std::runtime_error("listener broke"); });
  // The listener's exception is caught and logged, so SetLanguage returns normally with the new
  // language in place.
  EXPECT_NO_THROW(table.SetLanguage("Korean"));
  EXPECT_EQ(table.CurrentLanguage(), "Korean");
  EXPECT_TRUE(Log::Contains("listener broke"));
}

TEST_F(LocalizationTableTest, SecondSheetWithTheSameLanguagesAddsToTheSameMaps) {
  // Columns are matched by the language name in each header, not by position: German comes first
  // here and third in the greetings. The order of Languages stays that of the first sheet.
  table.ReadSheets({kGreetings, {"More.csv", "Key;German;English\nYes;Ja;Yes\n"}});
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Russian", "German"}));
  table.SetLanguage("German");
  EXPECT_EQ(table.Get("Hello"), "Hallo");
  EXPECT_EQ(table.Get("Yes"), "Ja");
  table.SetLanguage("Russian");
  // The second sheet has no Russian column, so "Yes" is simply missing there, with no fall back to
  // English.
  EXPECT_EQ(FailureOf("Yes"), "Translation not found: Yes");
}

// The first text wins both within a sheet and across sheets. The rows after the repeated ones,
// "After" in the first sheet, and the sheets after it, are still read.
TEST_F(LocalizationTableTest, DuplicateKeyKeepsItsFirstTextAndReadingGoesOn) {
  table.ReadSheets({{"Twice.csv", "Key;English\nHello;First\nHello;Second\nAfter;After\n"},
                    {"Later.csv", "Key;English\nLater;Later\nHello;Third\n"}});
  EXPECT_EQ(table.Get("Hello"), "First");
  EXPECT_EQ(table.Get("After"), "After");
  EXPECT_EQ(table.Get("Later"), "Later");
  EXPECT_TRUE(Log::Contains("the key \"Hello\" of Twice.csv is already in the table"));
  EXPECT_TRUE(Log::Contains("the key \"Hello\" of Later.csv is already in the table"));
}

TEST_F(LocalizationTableTest, ShortRowGivesItsMissingLanguagesNoTextAndReadingGoesOn) {
  table.ReadSheets({{"Short.csv", "Key;English;Russian;German\nHello;Hello\nBye;Bye;Пока;Tschüss\n"}});
  EXPECT_EQ(table.Get("Hello"), "Hello");
  EXPECT_EQ(table.Get("Bye"), "Bye");
  table.SetLanguage("German");
  // The row has its key and English, 2 of 4 cells. The missing languages get no entry at all, so
  // the lookup throws and does not return an empty text.
  EXPECT_EQ(FailureOf("Hello"), "Translation not found: Hello");
  EXPECT_EQ(table.Get("Bye"), "Tschüss");
  EXPECT_TRUE(Log::Contains(
      "the row \"Hello\" of Short.csv has 2 of the header's 4 cells; no text for Russian, German"));
}

TEST_F(LocalizationTableTest, ExtraCellsBeyondTheHeaderAreIgnored) {
  table.ReadSheets({{"Long.csv", "Key;English\nHello;Hello;stray\n"}});
  EXPECT_EQ(table.Get("Hello"), "Hello");
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English"}));
  // Extra cells are dropped silently, while a short row is logged.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(LocalizationTableTest, EmptySheetIsLoggedAndSkipped) {
  // A single line break leaves no header after blank lines are skipped, which counts as empty. The
  // sheet behind it is still read.
  table.ReadSheets({{"Empty.csv", "\n"}, kGreetings});
  EXPECT_EQ(table.Get("Hello"), "Hello");
  EXPECT_TRUE(Log::Contains("the sheet Empty.csv is empty"));
}

TEST_F(LocalizationTableTest, FirstLookupReadsEverySheetOfTheFolderInNameOrder) {
  TempFolder folder;
  // Written before a.csv on purpose: "Shared" must come from a.csv, so the order of names decides
  // and not that of creation.
  folder.Write("b.csv", "Key;English;Russian\nShared;from b;из b\nOnlyB;B;Б\n");
  // Begins with a UTF-8 byte order mark, which must not disturb the reading of the header.
  folder.Write("a.csv", "\xEF\xBB\xBFKey;English;Russian\nShared;from a;из a\n");
  folder.Write("notes.txt", "Key;English\nNotes;not a sheet\n");
  table.SetSheetFolder(folder.Path());
  table.SetLanguage("Russian");
  // Setting the folder and the language reads nothing yet.
  EXPECT_TRUE(table.IsEmpty());

  // The first lookup reads the sheets and so leaves the language English.
  EXPECT_EQ(table.Get("Shared"), "from a");
  EXPECT_EQ(table.CurrentLanguage(), "English");
  table.SetLanguage("Russian");
  EXPECT_EQ(table.Get("OnlyB"), "Б");
  // notes.txt has the form of a sheet but not the extension, so its key is unknown.
  EXPECT_EQ(FailureOf("Notes"), "Translation not found: Notes");
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Russian"}));
}

// Once filled, the table ignores files that turn up later: a failed lookup does not trigger
// another reading, and LoadFolder returns false and adds nothing.
TEST_F(LocalizationTableTest, FilledTableIsNeverReadAgain) {
  TempFolder folder;
  folder.Write("a.csv", "Key;English\nHello;Hello\n");
  table.SetSheetFolder(folder.Path());
  EXPECT_EQ(table.Get("Hello"), "Hello");
  folder.Write("b.csv", "Key;English\nLater;Later\n");
  EXPECT_EQ(FailureOf("Later"), "Translation not found: Later");
  EXPECT_FALSE(table.LoadFolder(folder.Path()));
  EXPECT_EQ(FailureOf("Later"), "Translation not found: Later");
}

TEST_F(LocalizationTableTest, LoadFolderReadsAtOnce) {
  TempFolder folder;
  folder.Write("a.csv", "Key;English;Polish\nHello;Hello;Cześć\n");
  // Set beforehand to show that loading replaces it with English, although the sheet does have a
  // Polish column.
  table.SetLanguage("Polish");
  EXPECT_TRUE(table.LoadFolder(folder.Path()));
  EXPECT_FALSE(table.IsEmpty());
  EXPECT_EQ(table.CurrentLanguage(), "English");
  EXPECT_EQ(table.SheetFolder(), folder.Path());
}

TEST_F(LocalizationTableTest, MissingFolderFailsTheLookupAndIsLoggedOnce) {
  TempFolder folder;
  table.SetSheetFolder(folder.Path() / "absent");
  EXPECT_EQ(FailureOf("Hello"), "Language not found: English");
  // The second lookup fails the same way but adds no log line, as the count of one below requires.
  // With no sheets read there are no languages, so even English is reported as not found.
  EXPECT_EQ(FailureOf("Hello"), "Language not found: English");
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].text.find("does not exist"), std::string::npos);
}

TEST_F(LocalizationTableTest, FolderWithoutSheetsFailsTheLookup) {
  TempFolder folder;
  folder.Write("README.md", "no sheets here");
  table.SetSheetFolder(folder.Path());
  EXPECT_EQ(FailureOf("Hello"), "Language not found: English");
  EXPECT_TRUE(Log::Contains("no text sheets in"));
}

TEST_F(LocalizationTableTest, NoFolderSetFailsTheLookup) {
  EXPECT_EQ(FailureOf("Hello"), "Language not found: English");
  EXPECT_TRUE(Log::Contains("no sheet folder is set"));
}

TEST_F(LocalizationTableTest, ClearGoesBackToTheStart) {
  int calls = 0;
  table.AddLanguageChangedListener([&](const std::string&) { ++calls; });
  table.ReadSheets({kGreetings});
  table.SetLanguage("German");
  table.Clear();
  EXPECT_TRUE(table.IsEmpty());
  EXPECT_TRUE(table.Languages().empty());
  EXPECT_EQ(table.CurrentLanguage(), "English");
  EXPECT_TRUE(table.SheetFolder().empty());
  // Taken after Clear, so only the next change counts. The number staying the same shows that
  // Clear drops the listeners too, along with texts, languages and folder.
  const int callsBefore = calls;
  table.SetLanguage("Russian");
  EXPECT_EQ(calls, callsBefore);
}

}  // namespace
}  // namespace engine
