// The real `halvane` started on a copy of the game's assets folder with one file damaged or missing: the
// start stops at once with "halvane: <file>: ..." and exit code 1, before any scene, and nothing is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "LaunchSupport.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes can be written back unchanged. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file or creates it if it is gone. The temporary stream closes at the end of
// the statement, so the bytes are written out before the game starts.
void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The seed is fixed and the generator's sequence is set by the C++ standard, so the same seed
// gives the same 8192 bytes on each run and a failure can be repeated.
std::string RandomBytes(unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// Gives each test its own temporary folder with a full copy of the assets and an empty saves
// folder, so files can be damaged without touching the source assets. The process id and a counter
// keep folders of parallel runs and later tests apart.
class DamagedAssetsLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    root_ = fs::temp_directory_path() /
            ("halvane-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run is cleared first. Creating the
    // saves folder also creates root_, which the copy needs as its parent.
    fs::remove_all(root_);
    fs::create_directories(saves());
    fs::copy(HALVANE_SOURCE_ASSETS, assets(), fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path assets() const { return root_ / "assets"; }
  fs::path saves() const { return root_ / "saves"; }

  LaunchOutcome Launch() const {
    return LaunchGame(saves(), "HALVANE_SOURCE_ASSET_DIR='" + assets().string() + "'");
  }

  // The start is refused naming `file` (and `place` in the message, when given); nothing is written.
  void ExpectRefused(const fs::path& file, const std::string& place = {}) const {
    // The file list is taken after the test has done its damage, so the last check compares what
    // the start itself added or removed.
    const std::set<std::string> assetsBefore = FilesUnder(assets());
    const LaunchOutcome outcome = Launch();
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("halvane: " + file.string() + ": "), std::string::npos) << outcome.output;
    // Finding an empty string succeeds at position 0, so this check passes by itself when no place
    // is given.
    EXPECT_NE(outcome.output.find(place), std::string::npos) << outcome.output;
    EXPECT_TRUE(FilesUnder(saves()).empty()) << "the start wrote into the data folder";
    EXPECT_EQ(FilesUnder(assets()), assetsBefore);
  }

  fs::path root_;
};

// The counterpart to the refusals: an undamaged copy starts and writes its one save file. Without
// it, a mistake in the copying could look like a correctly refused start.
TEST_F(DamagedAssetsLaunch, TheCopiedAssetsStartTheGame) {
  const LaunchOutcome outcome = Launch();
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_EQ(FilesUnder(saves()), (std::set<std::string>{"Halvane.txt"}));
}

TEST_F(DamagedAssetsLaunch, EachDataFileMissingCutOrBinaryStopsTheStart) {
  const char* files[] = {"enemies.json", "hero.json",   "maps.json", "menu.json",
                         "prices.json",  "relics.json", "run.json"};
  for (const char* name : files) {
    const fs::path file = assets() / "data" / name;
    // The shipped text is kept in memory, since the file is removed or overwritten three times. It
    // is written back at the end of each pass so that only one file is damaged at a time.
    const std::string shipped = ReadAll(file);
    {
      SCOPED_TRACE(std::string(name) + " missing");
      fs::remove(file);
      ExpectRefused(file, "cannot be read");
    }
    {
      SCOPED_TRACE(std::string(name) + " cut in half");
      // Half a document leaves its outermost bracket unclosed, so the parser has to fail wherever
      // the cut falls.
      WriteAll(file, shipped.substr(0, shipped.size() / 2));
      ExpectRefused(file, "not valid JSON");
    }
    {
      SCOPED_TRACE(std::string(name) + " binary");
      WriteAll(file, RandomBytes(7));
      ExpectRefused(file, "not valid JSON");
    }
    WriteAll(file, shipped);
  }
}

TEST_F(DamagedAssetsLaunch, AMapNodeLeadingBeyondTheIntRangeStopsTheStart) {
  // 2^32 + 1 cut down to an int would be node 1.
  const fs::path file = assets() / "data" / "maps.json";
  std::string text = ReadAll(file);
  const size_t next = text.find("\"next\"");
  ASSERT_NE(next, std::string::npos);
  const size_t open = text.find('[', next);
  // The number goes in ahead of the existing entries, which is why the message names next[0]. The
  // comma after it needs at least one entry to follow, or the text would fail as bad JSON instead.
  text.insert(open + 1, "4294967297, ");
  WriteAll(file, text);
  ExpectRefused(file, "next[0]: is not a node of this map");
}

TEST_F(DamagedAssetsLaunch, ASheetCutInARowStopsTheStart) {
  const fs::path sheet = assets() / "localization" / "Map.csv";
  const std::string shipped = ReadAll(sheet);
  // Cuts just after the first semicolon past the middle, so the last row ends with fewer cells
  // than the header. The 13 in the expected message is the column count of Map.csv and changes
  // with it.
  WriteAll(sheet, shipped.substr(0, shipped.find(';', shipped.size() / 2) + 1));
  ExpectRefused(sheet, "cells, the header 13");
}

TEST_F(DamagedAssetsLaunch, ABinarySheetStopsTheStart) {
  const fs::path sheet = assets() / "localization" / "Dice.csv";
  WriteAll(sheet, RandomBytes(11));
  ExpectRefused(sheet, "header");
}

TEST_F(DamagedAssetsLaunch, AMissingOrEmptySheetFolderStopsTheStart) {
  const fs::path folder = assets() / "localization";
  // First only the .csv files go, leaving a folder without sheets; then the folder itself goes.
  // The two states have different messages, and both name the folder, as there is no single file
  // to blame.
  for (const fs::path& sheet : fs::directory_iterator(folder)) {
    if (sheet.extension() == ".csv") fs::remove(sheet);
  }
  ExpectRefused(folder, "holds no text sheet");
  fs::remove_all(folder);
  ExpectRefused(folder, "no such folder");
}

}  // namespace
