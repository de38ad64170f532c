/*
 * Pins the everyday behaviour of SaveStore: typed gets with a caller's default, sets that reach
 * the file at once, deletion, reloading and the exact text of the save. A test usually starts the
 * store in a folder of its own, calls sets, and then compares the file through SaveJson or starts
 * again and reads the values back. Before Start every access must fail. Keys are kept apart by
 * list, and entries keep the order in which they were first set, so the expected JSON strings can
 * be compared as a whole.
 */
#include <algorithm>
#include <functional>

#include "StoreTestSupport.h"
#include "engine/store/SaveStoreNotStartedError.h"

namespace store_test {
namespace {

using engine::SaveStore;

using SaveStoreBasics = StoreTest;

TEST_F(SaveStoreBasics, EveryAccessBeforeStartFailsWithTheInitialisationError) {
  // The calls are wrapped in functions so that each runs inside the try block below, and one that
  // wrongly succeeds does not hide the rest.
  const std::vector<std::pair<std::string, std::function<void()>>> operations = {
      {"GetInt", [] { SaveStore::GetInt("Gold", 0); }},
      {"GetFloat", [] { SaveStore::GetFloat("Music", 0.0f); }},
      {"GetString", [] { SaveStore::GetString("Language", ""); }},
      {"GetBool", [] { SaveStore::GetBool("IsTutor", false); }},
      {"SetInt", [] { SaveStore::SetInt("Gold", 1); }},
      {"SetFloat", [] { SaveStore::SetFloat("Music", 1.0f); }},
      {"SetString", [] { SaveStore::SetString("Language", "English"); }},
      {"SetBool", [] { SaveStore::SetBool("IsTutor", true); }},
      {"DeleteAll", [] { SaveStore::DeleteAll(); }},
      {"Save", [] { SaveStore::Save(); }},
  };
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    try {
      operation();
      // Records the failure and lets the loop go on, where FAIL would return from the test.
      ADD_FAILURE() << "no error";
    } catch (const engine::SaveStoreNotStartedError& error) {
      EXPECT_NE(std::string(error.what()).find("must be started"), std::string::npos);
    }
  }
  // A refused set or Save must not create a file either.
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveStoreBasics, FirstStartWritesTheEmptyModelScrambled) {
  SaveStore::Start(Configuration());
  // The empty model XORed unit by unit with "QuietHaven"; byte 19 is '"' ^ '"', a zero byte.
  const std::string expected(
      "\x2a\x57\x3a\x11\x06\x21\x0f\x11\x21\x0f\x25\x14\x4b\x5f\x2f\x15\x4d\x54\x2c\x00\x25\x31\x08\x11\x15"
      "\x6a\x5b"
      "\x2d\x38\x42\x73\x33\x05\x0a\x15\x3c\x25\x17\x11\x0f\x73\x4f\x32\x38\x58\x6a\x23\x19\x0a\x02\x15\x14"
      "\x1d\x04"
      "\x56\x72\x3a\x2b\x18",
      59);
  // The first bytes are '{' ^ 'Q' = 0x7b ^ 0x51 = 0x2a and '"' ^ 'u' = 0x22 ^ 0x75 = 0x57. The
  // length 59 is given to the string because the text contains a zero byte, where it would
  // otherwise end.
  EXPECT_EQ(ReadBytes(SavePath()), expected);
  EXPECT_EQ(SaveJson(), kEmptyModelJson);
}

TEST_F(SaveStoreBasics, KeysNeverSetReadAsTheCallersDefault) {
  SaveStore::Start(Configuration());
  // Gives the integer list an entry that the last two cases must not find: "other" differs in
  // case, and a text lookup of "Other" must not look among the integers.
  SaveStore::SetInt("Other", 3);
  struct Case {
    std::string name;
    std::function<bool()> readsDefault;
  };
  // Most types are asked with two different defaults, so a fixed fallback such as 0 could not
  // pass.
  const std::vector<Case> cases = {
      {"int 0", [] { return SaveStore::GetInt("Gold", 0) == 0; }},
      {"int -1", [] { return SaveStore::GetInt("Gold", -1) == -1; }},
      {"float 0", [] { return SaveStore::GetFloat("Music", 0.0f) == 0.0f; }},
      {"float 0.75", [] { return SaveStore::GetFloat("Music", 0.75f) == 0.75f; }},
      {"text empty", [] { return SaveStore::GetString("Language", "").empty(); }},
      {"text given", [] { return SaveStore::GetString("Language", "English") == "English"; }},
      {"flag false", [] { return !SaveStore::GetBool("IsTutor", false); }},
      {"flag true", [] { return SaveStore::GetBool("IsTutor", true); }},
      {"key differs in case only", [] { return SaveStore::GetInt("other", 9) == 9; }},
      {"key of another list", [] { return SaveStore::GetString("Other", "none") == "none"; }},
  };
  for (const auto& testCase : cases) EXPECT_TRUE(testCase.readsDefault()) << testCase.name;
}

TEST_F(SaveStoreBasics, AfterDeleteAllEveryKeyReadsAsItsDefaultAndTheFileIsEmpty) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("Gold", 12);
  SaveStore::SetFloat("Music", 0.5f);
  SaveStore::SetString("Language", "Deutsch");
  SaveStore::SetBool("IsTutor", true);
  SaveStore::DeleteAll();
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 0);
  EXPECT_EQ(SaveStore::GetFloat("Music", 0.0f), 0.0f);
  EXPECT_EQ(SaveStore::GetString("Language", ""), "");
  EXPECT_FALSE(SaveStore::GetBool("IsTutor", false));
  // The four empty lists are still written; deleting everything neither removes the file nor
  // leaves it blank.
  EXPECT_EQ(SaveJson(), kEmptyModelJson);
}

TEST_F(SaveStoreBasics, TheFileHoldsTheFourListsInFirstSetOrder) {
  SaveStore::Start(Configuration());
  SaveStore::SetString("Name", "Ann");
  SaveStore::SetInt("Gold", 5);
  SaveStore::SetFloat("Music", 0.5f);
  SaveStore::SetBool("IsTutor", true);
  SaveStore::SetInt("X", 1);
  SaveStore::SetString("X", "one");
  // Gold is replaced where it stands, so it stays ahead of X although X was set in between.
  SaveStore::SetInt("Gold", 7);
  SaveStore::SetBool("Off", false);
  // The lists come in a fixed order, texts, integers, floats, flags, whatever the order of the
  // sets. X appears in two of them.
  EXPECT_EQ(SaveJson(), R"({"StringData":[{"Key":"Name","Value":"Ann"},{"Key":"X","Value":"one"}],)"
                        R"("IntData":[{"Key":"Gold","Value":7},{"Key":"X","Value":1}],)"
                        R"("FloatData":[{"Key":"Music","Value":0.5}],)"
                        R"("BoolData":[{"Key":"IsTutor","Value":true},{"Key":"Off","Value":false}]})");
}

TEST_F(SaveStoreBasics, OneKeyInTwoListsKeepsTwoEntries) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("X", 5);
  SaveStore::SetString("X", "five");
  EXPECT_EQ(SaveStore::GetInt("X", 0), 5);
  EXPECT_EQ(SaveStore::GetString("X", ""), "five");
  // The float list has no "X", so the default comes back and neither the 5 nor the "five" is
  // converted.
  EXPECT_EQ(SaveStore::GetFloat("X", -1.0f), -1.0f);
  // Loading again shows that the file, too, keeps the two entries apart.
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("X", 0), 5);
  EXPECT_EQ(SaveStore::GetString("X", ""), "five");
}

TEST_F(SaveStoreBasics, AKeySetTwiceKeepsOneEntryInThePlaceOfItsFirstSet) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("A", 1);
  SaveStore::SetInt("B", 2);
  SaveStore::SetInt("A", 3);
  // A is first with its new value 3; had the second set appended or moved it, B would come first.
  EXPECT_EQ(SaveJson(), R"({"StringData":[],"IntData":[{"Key":"A","Value":3},{"Key":"B","Value":2}],)"
                        R"("FloatData":[],"BoolData":[]})");
  EXPECT_EQ(SaveStore::GetInt("A", 0), 3);
}

TEST_F(SaveStoreBasics, EverySetIsInTheFileAtOnce) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("Gold", 40);
  // No Save is called before this, so the 40 read below was written by SetInt itself.
  SaveStore::ResetForTests();  // as if the app were closed right after the set
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 40);
}

TEST_F(SaveStoreBasics, ASecondStartKeepsEveryValue) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("Gold", 99);
  SaveStore::SetFloat("Sound", 0.25f);
  SaveStore::SetString("InventoryItem_0", "cellEmpty");
  SaveStore::SetBool("IsTutor", true);
  // Start on a running store loads the save again and must not begin with an empty model.
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 99);
  EXPECT_EQ(SaveStore::GetFloat("Sound", 0.0f), 0.25f);
  EXPECT_EQ(SaveStore::GetString("InventoryItem_0", ""), "cellEmpty");
  EXPECT_TRUE(SaveStore::GetBool("IsTutor", false));
}

TEST_F(SaveStoreBasics, AFileRemovedWhileRunningComesBackEmptyAndTheNextSetWritesEverything) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("Gold", 5);
  std::filesystem::remove(SavePath());
  // This get is the one store call between the removal and the next check, so it is what brings
  // the file back.
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 5);  // the cached value is untouched
  // The new file is empty although memory still holds Gold 5. The two differ until the next set
  // writes the whole model, Gold included.
  EXPECT_EQ(SaveJson(), kEmptyModelJson);
  SaveStore::SetInt("Life", 30);
  EXPECT_EQ(SaveJson(), R"({"StringData":[],"IntData":[{"Key":"Gold","Value":5},{"Key":"Life","Value":30}],)"
                        R"("FloatData":[],"BoolData":[]})");
}

TEST_F(SaveStoreBasics, AMissingFolderIsCreated) {
  auto configuration = Configuration();
  // Two levels are missing, so creating just the last folder would not be enough.
  configuration.folder = folder_.Path() / "deeper" / "still";
  SaveStore::Start(configuration);
  EXPECT_TRUE(std::filesystem::exists(configuration.folder / "Halvane.txt"));
}

TEST_F(SaveStoreBasics, WithoutAutomaticSavingOnlySaveWritesTheFile) {
  auto configuration = Configuration();
  configuration.autoSave = false;
  SaveStore::Start(configuration);
  SaveStore::SetInt("Gold", 8);
  // The empty model is there because Start writes it even with automatic saving off; the set has
  // changed memory alone.
  EXPECT_EQ(SaveJson(), kEmptyModelJson);
  SaveStore::Save();
  EXPECT_EQ(SaveJson(),
            R"({"StringData":[],"IntData":[{"Key":"Gold","Value":8}],"FloatData":[],"BoolData":[]})");
}

TEST_F(SaveStoreBasics, WithoutScramblingTheFileIsPlainJson) {
  auto configuration = Configuration();
  configuration.scramble = false;
  SaveStore::Start(configuration);
  SaveStore::SetBool("IsTutor", true);
  EXPECT_EQ(ReadBytes(SavePath()),
            R"({"StringData":[],"IntData":[],"FloatData":[],"BoolData":[{"Key":"IsTutor","Value":true}]})");
  // The flag has to be off for reading as well, since the file is now plain text.
  SaveStore::Start(configuration);
  EXPECT_TRUE(SaveStore::GetBool("IsTutor", false));
}

TEST_F(SaveStoreBasics, AnEmptyFolderMeansThePrivateDataFolder) {
  auto configuration = Configuration();
  configuration.folder.clear();
  // With no folder configured and no private data folder given, Start has nowhere to write and
  // throws. This has to come before SetPrivateDataFolder, which removes the cause.
  EXPECT_THROW(SaveStore::Start(configuration), std::invalid_argument);
  SaveStore::SetPrivateDataFolder(folder_.Path());
  SaveStore::Start(configuration);
  EXPECT_EQ(SaveStore::FilePath(), SavePath());
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveStoreBasics, TextsWithEscapesAndCharactersOutsideTheBasicPlaneSurviveAReload) {
  SaveStore::Start(Configuration());
  // The length 8 keeps the part after the zero byte: 3 + 1 + 4. The last two characters of the
  // fifth text lie above U+FFFF and so take two UTF-16 units each, which moves the secret on by
  // two.
  const std::vector<std::string> texts = {
      "quote \" backslash \\ slash /",
      "line\nbreak\ttab\r",
      std::string("nul\0byte", 8),
      "\x01\x1f control",
      "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xF0\x90\x8D\x88",
      "Quiet",
      "QuietHaven"};
  for (size_t i = 0; i < texts.size(); ++i) SaveStore::SetString("Text" + std::to_string(i), texts[i]);
  // Keys pass through the same escaping and scrambling as values, so one is tried as well.
  SaveStore::SetString("caf\xC3\xA9 \xF0\x9F\x98\x80", "key outside the plane");
  SaveStore::Start(Configuration());
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(SaveStore::GetString("Text" + std::to_string(i), ""), texts[i]);
  EXPECT_EQ(SaveStore::GetString("caf\xC3\xA9 \xF0\x9F\x98\x80", ""), "key outside the plane");
}

TEST_F(SaveStoreBasics, CodeUnitsThatBecomeZeroAreZeroBytesAndReadBack) {
  auto configuration = Configuration();
  configuration.secret = "{";  // every '{' of the JSON becomes a zero unit
  SaveStore::Start(configuration);
  SaveStore::SetInt("{{", 7);
  const std::string bytes = ReadBytes(SavePath());
  // Needed before the next check: on an empty string bytes[0] is the terminator '\0' and would
  // pass.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], '\0');
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\0'), 4);  // the root, the entry and the key's two
  // The zero bytes must be read as data, not as the end of the text.
  SaveStore::Start(configuration);
  EXPECT_EQ(SaveStore::GetInt("{{", 0), 7);
}

}  // namespace
}  // namespace store_test
