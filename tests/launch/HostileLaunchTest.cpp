// The real `halvane` started on a data folder holding a save as a new player could meet it: damaged, of
// another game, huge, or full of values out of every range. The game starts every time; an unreadable save
// is kept aside and a fresh one begins, and nothing else is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "LaunchSupport.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveModel.h"
#include "engine/store/SaveModelWriter.h"
#include "engine/store/Scrambler.h"

namespace {

namespace fs = std::filesystem;

// Must equal the key the launched game uses by itself: LaunchGame unsets HALVANE_SAVE_SECRET, so a
// value in the developer's shell cannot change it.
constexpr std::string_view kSecret = "QuietHaven";

// Apply is its own inverse under one key: here it scrambles, and ExpectFreshStartKeeping uses the
// same call to read the fresh save back.
std::string Scrambled(std::string_view json) {
  return engine::Scrambler::Apply(json, kSecret);
}

// A readable save of a run under way. It holds "Gold", the key whose absence later shows that
// nothing of the old save was carried over.
std::string RunSaveJson() {
  engine::SaveModel model;
  model.integers = {{"Gold", 140}, {"MapLevel", 1}, {"DiceCount", 9}, {"Continue", 1}, {"FirstStart", 1}};
  model.texts = {{"InventoryItem_0", "cellEmpty"}, {"Language", "English"}};
  model.floats = {{"Music", 0.5f}, {"Sound", 0.5f}};
  return engine::SaveModelWriter::Write(model);
}

class HostileLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id separates test programs running side by side, and the counter separates the
    // tests within one process. Process ids are reused, so leftovers under the same name are
    // deleted first.
    folder_ = fs::temp_directory_path() /
              ("halvane-launch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Save() const { return folder_ / "Halvane.txt"; }
  // The stream is a temporary, so the file is flushed and closed when the statement ends, before
  // any launch reads it.
  void WriteSave(const std::string& bytes) const { std::ofstream(Save(), std::ios::binary) << bytes; }

  LaunchOutcome Launch() const { return LaunchGame(folder_); }
  std::set<std::string> Files() const { return FilesUnder(folder_); }

  // Starts the game on `bytes` and checks that it set them aside whole and began a fresh save.
  void ExpectFreshStartKeeping(const std::string& bytes) {
    WriteSave(bytes);
    const LaunchOutcome outcome = Launch();
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("cannot be read"), std::string::npos) << outcome.output;
    // The exact set of names is compared, so a leftover temporary file or a log would fail here
    // too.
    EXPECT_EQ(Files(), (std::set<std::string>{"Halvane.txt", "Halvane.unreadable.txt"}));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a mismatch, and
    // HugeSave passes about 100 MB through here.
    EXPECT_TRUE(engine::AtomicFile::Read(folder_ / "Halvane.unreadable.txt") == bytes)
        << "the player's bytes are not kept whole";
    const std::string fresh = engine::Scrambler::Apply(engine::AtomicFile::Read(Save()), kSecret);
    EXPECT_EQ(fresh.find("\"Gold\""), std::string::npos) << fresh;
  }

  fs::path folder_;
};

TEST_F(HostileLaunch, AFirstStartWritesOnlyTheSave) {
  // Removes the folder SetUp made, so the game has to create its data folder as well as the save.
  fs::remove_all(folder_);
  const LaunchOutcome outcome = Launch();
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_EQ(Files(), (std::set<std::string>{"Halvane.txt"}));
}

TEST_F(HostileLaunch, EmptySave) {
  // An empty file counts as unreadable, not as absent: it too is set aside.
  ExpectFreshStartKeeping("");
}

TEST_F(HostileLaunch, TruncatedSave) {
  const std::string save = Scrambled(RunSaveJson());
  ExpectFreshStartKeeping(save.substr(0, save.size() * 2 / 3));
}

TEST_F(HostileLaunch, BinarySave) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(3);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  ExpectFreshStartKeeping(bytes);
}

TEST_F(HostileLaunch, HugeSave) {
  // 100 MB, generated here (its size alone refuses it, so it need not be scrambled).
  std::string json = R"({"StringData":[{"Key":"Language","Value":")";
  json.append(100u << 20, 'x');
  json += "\"}]}";
  ExpectFreshStartKeeping(json);
}

TEST_F(HostileLaunch, SaveOfAnotherSecret) {
  // Well-formed JSON with sound values; only the key differs from the game's.
  ExpectFreshStartKeeping(engine::Scrambler::Apply(RunSaveJson(), "SomeOtherGame"));
}

TEST_F(HostileLaunch, SaveWithValuesOfTheWrongType) {
  // The key and the JSON syntax are right. One string where an integer belongs is enough to have
  // the whole save refused.
  ExpectFreshStartKeeping(Scrambled(R"({"IntData":[{"Key":"Gold","Value":"a lot"}],"BoolData":[]})"));
}

TEST_F(HostileLaunch, DeeplyNestedSave) {
  // 1 << 20 is 1048576 brackets each way, balanced, so only the depth is unusual. A parser that
  // recursed without a limit would run out of stack and the exit code would not be 0.
  ExpectFreshStartKeeping(Scrambled(std::string(1 << 20, '[') + std::string(1 << 20, ']')));
}

TEST_F(HostileLaunch, ValuesOutOfEveryRangeStartTheGameAndTheSaveIsKept) {
  engine::SaveModel model;
  // Each value has the right type and fits its field (1 << 30 is 1073741824, within a 32-bit int),
  // so this save is readable and takes the other path from the tests above.
  model.integers = {{"Gold", -1000000},     {"DiceCount", 1000000000}, {"MapLevel", 99},
                    {"MapBoss", -7},        {"HeroLevel", 1 << 30},    {"Continue", 1},
                    {"InventoryCount", 77}, {"ResolutionIndex", -5},   {"LanguageCount", 1000000000}};
  model.texts = {{"InventoryItem_0", "potionOfEverything"},
                 {"InventoryItem_1", "../../../../etc/passwd"},
                 {"Language", "/tmp/Klingon"}};
  model.floats = {{"Music", -40.0f}, {"Sound", 3.0e38f}};
  model.flags = {{"IsTutor", true}};
  const std::string bytes = Scrambled(engine::SaveModelWriter::Write(model));
  WriteSave(bytes);
  const LaunchOutcome outcome = Launch();
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  // No Halvane.unreadable.txt may appear, and the texts shaped like paths must not have created
  // files in the data folder.
  EXPECT_EQ(Files(), (std::set<std::string>{"Halvane.txt"})) << outcome.output;
}

}  // namespace
