/*
 * Drives SaveStore through failed writes, damaged save files and values it must refuse, and checks
 * both the file bytes and what the store answers afterwards. Faults are injected through the
 * beforeReplace hook, which runs once the temporary file is written and before it takes the place
 * of the save. Calling Start again loads the file under a new configuration, while ResetForTests
 * first drops what is in memory, so later reads have to come from disk. Damaged files are planted
 * with WriteBytes before Start.
 */
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "StoreTestSupport.h"
#include "engine/store/AtomicFile.h"

namespace store_test {
namespace {

using engine::Log;
using engine::SaveStore;

using SaveStoreFaults = StoreTest;

// Not a filesystem_error, which the store logs and swallows in the tests below; this one has to
// travel out of SetInt as if the process had stopped there.
struct SimulatedCrash : std::runtime_error {
  SimulatedCrash() : std::runtime_error("simulated crash") {}
};

TEST_F(SaveStoreFaults, ACrashBetweenTheTemporaryWriteAndTheRenameLeavesTheOldFileWhole) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("Gold", 10);
  SaveStore::SetString("Language", "English");
  const std::string before = ReadBytes(SavePath());

  auto crashing = Configuration();
  bool temporaryWasComplete = false;
  crashing.beforeReplace = [&](const std::filesystem::path& temporary) {
    // The new bytes are all in the temporary file beside the save when the crash comes.
    temporaryWasComplete = temporary.parent_path() == folder_.Path() &&
                           Unscramble(ReadBytes(temporary)).find(R"("Value":11)") != std::string::npos;
    throw SimulatedCrash();
  };
  // This Start has a good save to read and must not write: the hook would throw here, outside
  // EXPECT_THROW.
  SaveStore::Start(crashing);
  EXPECT_THROW(SaveStore::SetInt("Gold", 11), SimulatedCrash);
  EXPECT_TRUE(temporaryWasComplete);
  // Comparing whole bytes shows that the save was not even partly rewritten with Gold 11.
  EXPECT_EQ(ReadBytes(SavePath()), before);

  // Clears the memory of the interrupted store, so the 10 below can only come from the file.
  SaveStore::ResetForTests();
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 10);
  EXPECT_EQ(SaveStore::GetString("Language", ""), "English");
}

TEST_F(SaveStoreFaults, AFullDiskIsLoggedTheValuesStayInMemoryAndTheNextWriteCarriesThem) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("Gold", 10);
  const std::string before = ReadBytes(SavePath());

  // The hook refers to this variable, so changing it later ends the fault without another Start,
  // which would reload the old file and lose the unsaved values.
  bool diskFull = true;
  auto full = Configuration();
  full.beforeReplace = [&](const std::filesystem::path& temporary) {
    if (diskFull)
      throw std::filesystem::filesystem_error("cannot write the file", temporary,
                                              std::make_error_code(std::errc::no_space_on_device));
  };
  SaveStore::Start(full);
  EXPECT_NO_THROW(SaveStore::SetInt("Gold", 11));
  EXPECT_NO_THROW(SaveStore::SetString("Language", "English"));
  EXPECT_NO_THROW(SaveStore::Save());
  EXPECT_TRUE(Log::Contains("could not be written"));
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 11);
  EXPECT_EQ(ReadBytes(SavePath()), before);
  // A failed write also has to clean up its temporary file.
  EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TemporaryPathFor(SavePath())));

  diskFull = false;
  // Setting a third key writes the whole model, so the Gold and Language that failed earlier reach
  // the disk with it.
  SaveStore::SetBool("Tutorial", true);
  SaveStore::ResetForTests();
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 11);
  EXPECT_EQ(SaveStore::GetString("Language", ""), "English");
  EXPECT_TRUE(SaveStore::GetBool("Tutorial", false));
}

TEST_F(SaveStoreFaults, AStaleTemporaryFileIsIgnoredAndReplacedByTheNextWrite) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("Gold", 3);
  SaveStore::ResetForTests();
  const auto temporary = engine::AtomicFile::TemporaryPathFor(SavePath());
  // Stands for a write cut short in an earlier run, left under the very name the next write will
  // use.
  WriteBytes(temporary, "half a sa");

  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 3);
  EXPECT_FALSE(Log::Contains("cannot be read"));
  SaveStore::SetInt("Gold", 4);
  // The temporary file is renamed onto the save, so after a successful write its name is free
  // again.
  EXPECT_FALSE(std::filesystem::exists(temporary));
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 4);
}

TEST_F(SaveStoreFaults, AnUnreadableSaveIsCopiedAsideBeforeTheStoreStartsOverEmpty) {
  // The byte 0xff can't occur in UTF-8, so this text already fails before any JSON is looked at.
  const std::string broken = "this is no save\xff";
  WriteBytes(SavePath(), broken);
  std::string reported;
  auto configuration = Configuration();
  // The callback gets the reason in addition to the log lines, and the reason must not be empty.
  configuration.onLoadError = [&](const std::string& reason) { reported = reason; };

  SaveStore::Start(configuration);

  const auto copy = folder_.Path() / "Halvane.unreadable.txt";
  EXPECT_EQ(ReadBytes(copy), broken);
  EXPECT_TRUE(Log::Contains(copy.string()));
  EXPECT_TRUE(Log::Contains("cannot be read"));
  EXPECT_FALSE(reported.empty());
  // Start writes the empty model at once, which is why the copy has to exist before that.
  EXPECT_EQ(SaveJson(), kEmptyModelJson);
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 0);
}

TEST_F(SaveStoreFaults, AnUnreadableSaveThatCannotBeCopiedAsideIsLeftUntouchedAndTheSessionRunsInMemory) {
  const std::string broken = "this is no save\xff";
  WriteBytes(SavePath(), broken);
  auto full = Configuration();
  // Copying aside goes through the same hook as a save, so this fault stops the copy as well.
  full.beforeReplace = [](const std::filesystem::path& temporary) {
    throw std::filesystem::filesystem_error("cannot write the file", temporary,
                                            std::make_error_code(std::errc::no_space_on_device));
  };

  EXPECT_NO_THROW(SaveStore::Start(full));
  EXPECT_TRUE(Log::Contains("could not be copied aside"));
  // Each way of writing is tried, with and without a value. None may touch the save, as its bytes
  // exist nowhere else; memory goes on working and ends with Gold 6.
  SaveStore::SetInt("Gold", 5);
  SaveStore::Save();
  SaveStore::DeleteAll();
  SaveStore::SetInt("Gold", 6);
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 6);
  // The player's bytes are where they were, and nothing else was left in the folder: no half copy.
  EXPECT_EQ(ReadBytes(SavePath()), broken);
  // The one entry is the save itself, which rules out a leftover temporary file too.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);

  // With room again, the next start copies it aside and starts over as usual.
  SaveStore::Start(Configuration());
  EXPECT_EQ(ReadBytes(folder_.Path() / "Halvane.unreadable.txt"), broken);
  EXPECT_EQ(SaveJson(), kEmptyModelJson);
}

TEST_F(SaveStoreFaults, ASecondUnreadableSaveDoesNotOverwriteTheFirstCopy) {
  WriteBytes(SavePath(), "first");
  SaveStore::Start(Configuration());
  WriteBytes(SavePath(), "second");
  // The name for the first copy is taken, so this one gets "-2" before the extension.
  SaveStore::Start(Configuration());
  EXPECT_EQ(ReadBytes(folder_.Path() / "Halvane.unreadable.txt"), "first");
  EXPECT_EQ(ReadBytes(folder_.Path() / "Halvane.unreadable-2.txt"), "second");
}

TEST_F(SaveStoreFaults, UnscramblingWithTheWrongSecretResetsTheStoreAndKeepsTheOldBytes) {
  SaveStore::Start(Configuration());
  SaveStore::SetInt("Gold", 77);
  const std::string saved = ReadBytes(SavePath());

  auto otherSecret = Configuration();
  // With this secret the file's first character comes out as '{' ^ 'Q' ^ 'L' = 'f' instead of '{',
  // so the text can't be the save layout.
  otherSecret.secret = "LoudHaven!";
  SaveStore::Start(otherSecret);
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 0);
  // SaveJson would use the usual secret, so the new one is passed by hand.
  EXPECT_EQ(Unscramble(ReadBytes(SavePath()), "LoudHaven!"), kEmptyModelJson);
  EXPECT_EQ(ReadBytes(folder_.Path() / "Halvane.unreadable.txt"), saved);
}

TEST_F(SaveStoreFaults, FilesOfTheWrongShapeAreUnreadableAndCopiedAside) {
  // A file of no bytes counts as damaged, unlike a missing one. 2147483648 is one above INT32_MAX,
  // and 1e39 is beyond the largest float, about 3.4e38.
  const std::vector<std::string> texts = {
      "",
      "[]",
      R"({"StringData":{}})",
      R"({"IntData":[{"Key":"Gold","Value":1.5}]})",
      R"({"IntData":[{"Key":"Gold","Value":2147483648}]})",
      R"({"FloatData":[{"Key":"Music","Value":1e39}]})",
      R"({"BoolData":[{"Key":"IsTutor","Value":1}]})",
      R"({"StringData":[{"Key":"Language"}]})",
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    SaveStore::ResetForTests();
    // Empties the folder between rounds; otherwise the copy from the round before would push the
    // next one to a numbered name.
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directories(folder_.Path());
    // Unscramble also scrambles, as XOR undoes itself. The text therefore comes back intact in
    // Start and is refused for its shape alone.
    WriteBytes(SavePath(), Unscramble(texts[i]));
    SaveStore::Start(Configuration());
    EXPECT_EQ(SaveJson(), kEmptyModelJson);
    EXPECT_EQ(ReadBytes(folder_.Path() / "Halvane.unreadable.txt"), Unscramble(texts[i]));
  }
}

TEST_F(SaveStoreFaults, NaNAndInfinityAreRefusedWithALogLineAndNothingIsStored) {
  SaveStore::Start(Configuration());
  SaveStore::SetFloat("Music", 0.5f);
  const std::string before = ReadBytes(SavePath());
  const std::vector<std::pair<std::string, float>> cases = {
      {"NaN", std::numeric_limits<float>::quiet_NaN()},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"infinite", -std::numeric_limits<float>::infinity()},
  };
  for (const auto& [word, value] : cases) {
    SCOPED_TRACE(value);
    Log::Clear();
    // "Music" already has a value and "Sound" has none: a refused set must neither change an entry
    // nor add one.
    SaveStore::SetFloat("Music", value);
    SaveStore::SetFloat("Sound", value);
    EXPECT_TRUE(Log::Contains("\"Music\" is not stored, its value is " + word));
    EXPECT_EQ(SaveStore::GetFloat("Music", 0.0f), 0.5f);
    EXPECT_EQ(SaveStore::GetFloat("Sound", -1.0f), -1.0f);
    EXPECT_EQ(ReadBytes(SavePath()), before);
  }
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetFloat("Music", 0.0f), 0.5f);
}

TEST_F(SaveStoreFaults, TextThatIsNotUtf8IsStoredWithReplacementCharacters) {
  SaveStore::Start(Configuration());
  SaveStore::SetString("InventoryItem_0", "po\xfftion\xC3");
  EXPECT_TRUE(Log::Contains("\"InventoryItem_0\" is not valid UTF-8"));
  // Each of the two bad bytes, 0xff and the 0xC3 with nothing after it, becomes U+FFFD, which is
  // EF BF BD. The repaired text is what the store returns even before a reload.
  const std::string repaired = "po\xEF\xBF\xBDtion\xEF\xBF\xBD";
  EXPECT_EQ(SaveStore::GetString("InventoryItem_0", ""), repaired);
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetString("InventoryItem_0", ""), repaired);
}

TEST_F(SaveStoreFaults, AKeyThatIsNotUtf8IsRefused) {
  SaveStore::Start(Configuration());
  // A bad key is refused outright, where a bad value would be repaired. The bytes C0 80 in the
  // next key are an overlong form of zero, which UTF-8 does not allow.
  SaveStore::SetInt("Gold\xff", 5);
  SaveStore::SetString("Name\xC0\x80", "x");
  EXPECT_TRUE(Log::Contains("key that is not valid UTF-8"));
  EXPECT_EQ(SaveStore::GetInt("Gold\xff", 0), 0);
  EXPECT_EQ(SaveJson(), kEmptyModelJson);
}

TEST_F(SaveStoreFaults, AnUnusableSecretKeepsTheStoreFromStarting) {
  // Empty, and a character outside seven bits. Both must stop Start before the store counts as
  // started.
  for (const std::string secret : {"", "Quiet\xC3\xA9"}) {
    SCOPED_TRACE(secret);
    auto configuration = Configuration();
    configuration.secret = secret;
    EXPECT_THROW(SaveStore::Start(configuration), std::invalid_argument);
    EXPECT_FALSE(SaveStore::IsStarted());
  }
  auto plain = Configuration();
  plain.scramble = false;
  plain.secret.clear();  // no scrambling, no secret needed
  SaveStore::Start(plain);
  EXPECT_TRUE(SaveStore::IsStarted());
}

TEST_F(SaveStoreFaults, AFileWrittenElsewhereWithAKeyTwiceReadsTheFirstAndSetsBoth) {
  WriteBytes(SavePath(),
             Unscramble(R"({"IntData":[{"Key":"Gold","Value":1},{"Key":"Gold","Value":2}],"Extra":[1]})"));
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 1);
  EXPECT_TRUE(Log::Contains("\"Extra\" is left out"));
  // Both entries take the new value, so the list keeps its length and a later read gets 5
  // whichever entry it meets. The unknown "Extra" is gone from the written file.
  SaveStore::SetInt("Gold", 5);
  EXPECT_EQ(SaveJson(), R"({"StringData":[],"IntData":[{"Key":"Gold","Value":5},{"Key":"Gold","Value":5}],)"
                        R"("FloatData":[],"BoolData":[]})");
}

}  // namespace
}  // namespace store_test
