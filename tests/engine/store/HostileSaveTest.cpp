// Save files as a new player could meet them in the data folder: each one lets the store start, is kept
// aside byte for byte, and leaves a fresh save beside it and nothing else.
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveModelWriter.h"

namespace store_test {
namespace {

using engine::Log;
using engine::SaveStore;

std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  text.reserve((open.size() + close.size()) * static_cast<size_t>(depth));
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

std::string RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

struct HostileSave {
  std::string name;
  std::string bytes;  // as they stand in the file
};

class HostileSaves : public StoreTest {
 protected:
  // A real save of a run under way, scrambled as the game writes it.
  std::string RunSave() const {
    engine::SaveModel model;
    model.integers = {{"Gold", 140}, {"MapLevel", 1}, {"DiceCount", 9}, {"Life", 31}};
    model.texts = {{"InventoryItem_0", "cellEmpty"}, {"Language", "English"}};
    model.floats = {{"Music", 0.5f}};
    model.flags = {{"IsTutor", false}};
    return Unscramble(engine::SaveModelWriter::Write(model));
  }

  std::set<std::string> FilesInFolder() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
      names.insert(entry.path().filename().string());
    return names;
  }

  void ExpectStartsFreshAndKeepsTheBytes(const HostileSave& save) {
    SCOPED_TRACE(save.name);
    SaveStore::ResetForTests();
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directories(folder_.Path());
    WriteBytes(SavePath(), save.bytes);
    Log::Clear();

    ASSERT_NO_THROW(SaveStore::Start(Configuration()));
    EXPECT_EQ(SaveStore::GetInt("Gold", -1), -1);
    EXPECT_EQ(SaveJson(), kEmptyModelJson);
    const auto copy = folder_.Path() / "Halvane.unreadable.txt";
    EXPECT_TRUE(engine::AtomicFile::Read(copy) == save.bytes) << "the player's bytes are not kept whole";
    EXPECT_TRUE(Log::Contains("cannot be read")) << "no log line";
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Halvane.txt", "Halvane.unreadable.txt"}));
    // The fresh save takes the next set like any other.
    SaveStore::SetInt("Gold", 5);
    SaveStore::ResetForTests();
    SaveStore::Start(Configuration());
    EXPECT_EQ(SaveStore::GetInt("Gold", 0), 5);
  }
};

TEST_F(HostileSaves, EveryUnreadableSaveIsKeptAsideAndAFreshOneBegins) {
  const std::string run = RunSave();
  std::string otherSecret = engine::Scrambler::Apply(Unscramble(run), "OtherSecret");
  const std::vector<HostileSave> saves = {
      {"empty", ""},
      {"truncated", run.substr(0, run.size() / 2)},
      {"truncated by one byte", run.substr(0, run.size() - 1)},
      {"binary", RandomBytes(4096, 7)},
      {"zero bytes", std::string(512, '\0')},
      {"wrong secret", otherSecret},
      {"not scrambled", Unscramble(run)},
      {"wrong type: text as gold", Unscramble(R"({"IntData":[{"Key":"Gold","Value":"lots"}]})")},
      {"wrong type: a list", Unscramble("[1,2,3]")},
      {"wrong type: a number", Unscramble("42")},
      {"deeply nested at the top", Unscramble(Nested("[", "]", 200000))},
      {"deeply nested value",
       Unscramble(R"({"IntData":[{"Key":"Gold","Value":)" + Nested("{\"a\":", "}", 100000) + "}]}")},
      {"two saves in one file", run + run},
  };
  for (const auto& save : saves) ExpectStartsFreshAndKeepsTheBytes(save);
}

TEST_F(HostileSaves, AHundredMegabyteSaveIsKeptAsideUnread) {
  // Readable in form (one enormous text value), but no run writes such a file: a store holding it would
  // write 100 MB again at every set.
  // Plain text stands in for the scrambled bytes: the size alone refuses it, before any byte is read.
  const std::string json =
      R"({"StringData":[{"Key":"Language","Value":")" + std::string(100 << 20, 'a') + "\"}]}";
  ExpectStartsFreshAndKeepsTheBytes({"huge", json});
  EXPECT_TRUE(Log::Contains("more than the"));
}

TEST_F(HostileSaves, DeepNestingUnderAnUnknownMemberIsLeftOutAndTheRestKept) {
  WriteBytes(SavePath(), Unscramble(R"({"Later":)" + Nested("[", "]", 200000) +
                                    R"(,"IntData":[{"Key":"Gold","Value":9}]})"));
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), 9);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "Halvane.unreadable.txt"));
}

TEST_F(HostileSaves, ValuesOutOfEveryRangeStillReadBackAsTheyWereWritten) {
  // The store keeps what the file says; each reader checks its own key's range (see the game's tests).
  WriteBytes(SavePath(),
             Unscramble(R"({"IntData":[{"Key":"Gold","Value":-500},)"
                        R"({"Key":"DiceCount","Value":1000000000},{"Key":"MapLevel","Value":99}],)"
                        R"("StringData":[{"Key":"InventoryItem_0","Value":"../../etc/passwd"}]})"));
  SaveStore::Start(Configuration());
  EXPECT_EQ(SaveStore::GetInt("Gold", 0), -500);
  EXPECT_EQ(SaveStore::GetInt("DiceCount", 0), 1000000000);
  EXPECT_EQ(SaveStore::GetInt("MapLevel", 0), 99);
  EXPECT_EQ(SaveStore::GetString("InventoryItem_0", ""), "../../etc/passwd");
  EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Halvane.txt"}));
}

}  // namespace
}  // namespace store_test
