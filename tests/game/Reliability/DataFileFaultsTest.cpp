// Damaged, missing and hostile data files: every loader of assets/data refuses them with an error that
// names the file and the place, and never with anything else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Scenes/HeroSettings.h"
#include "Scripts/EnemyData.h"
#include "Scripts/Help/DataReader.h"
#include "Scripts/MapData.h"
#include "Scripts/MenuData.h"
#include "Scripts/PriceData.h"
#include "Scripts/RunData.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Ties a data file to the loader that reads it, so one loop can put every file through the same
// faults. The name also starts the file names of the damaged copies, so it must be unique and fit
// for a file name.
struct Loader {
  std::string name;
  fs::path shipped;                           // the game's own file
  std::function<void(const fs::path&)> load;  // throws the loader's refusal
};

// The table is built at the first call, not at program start, so the paths are asked for only once
// a test runs. The lambdas drop what was loaded, because only a throw matters here. A loader added
// as a row goes through every test that walks this table.
const std::vector<Loader>& Loaders() {
  static const std::vector<Loader> loaders = {
      {"enemies", EnemyData::DefaultPath(), [](const fs::path& p) { EnemyData::LoadFile(p); }},
      {"run", RunData::SettingsPath(), [](const fs::path& p) { RunData::LoadSettings(p); }},
      {"relics", RunData::RelicsPath(), [](const fs::path& p) { RunData::LoadRelics(p); }},
      {"prices", PriceData::Path(), [](const fs::path& p) { PriceData::Load(p); }},
      {"maps", MapData::Path(), [](const fs::path& p) { MapData::Load(p); }},
      {"menu", MenuData::Path(), [](const fs::path& p) { MenuData::Load(p); }},
      {"hero", HeroSettings::DefaultPath(), [](const fs::path& p) { HeroSettings::Load(p); }},
  };
  return loaders;
}

// Reads in binary so that the copies are made from the exact bytes. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DataFileFaults : public ::testing::Test {
 protected:
  // Refusals are expected here, so the log's echo is off until TearDown. The process id in the
  // folder name keeps test programs running side by side out of each other's files.
  void SetUp() override {
    engine::Log::SetEcho(false);
    folder_ = fs::temp_directory_path() / ("halvane-data-faults-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    engine::Log::SetEcho(true);
  }

  // The stream is a temporary that closes at the end of its statement, so all bytes are in the
  // file before a loader gets the path.
  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The loader refuses the file with its own error, naming the file; answers the message.
  std::string ExpectRefused(const Loader& loader, const fs::path& path) {
    try {
      loader.load(path);
    } catch (const DataFileError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
      return error.what();
    } catch (const EnemyDataError& error) {
      // The enemy loader has an error type of its own, so it needs a second clause with the same
      // demand on the message.
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
      return error.what();
    } catch (const std::exception& error) {
      // Any other standard exception, such as one of the JSON library's own leaking through a
      // loader, is a failure. It is caught here so that the loop goes on to the remaining faults.
      // This clause must stay last, behind the specific ones.
      ADD_FAILURE() << loader.name << ": refused with an error of another kind: " << error.what();
      return {};
    }
    // Reached only when load returned without throwing.
    ADD_FAILURE() << loader.name << ": " << path << " was taken";
    return {};
  }

  fs::path folder_;
};

// The counterpart of the refusals: a loader that threw for everything would pass the other loops
// but not this one.
TEST_F(DataFileFaults, TheShippedFilesLoad) {
  for (const Loader& loader : Loaders()) {
    SCOPED_TRACE(loader.name);
    EXPECT_NO_THROW(loader.load(loader.shipped));
  }
}

TEST_F(DataFileFaults, MissingEmptyTruncatedAndBinaryFilesAreRefusedNamingTheFile) {
  for (const Loader& loader : Loaders()) {
    SCOPED_TRACE(loader.name);
    const std::string shipped = ReadAll(loader.shipped);
    ExpectRefused(loader, folder_ / (loader.name + "-missing.json"));
    ExpectRefused(loader, Write(loader.name + "-empty.json", ""));
    // Half the bytes leave the outermost JSON value unclosed.
    ExpectRefused(loader, Write(loader.name + "-half.json", shipped.substr(0, shipped.size() / 2)));
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    // The literal is split after 7f because E is a hex digit too and would be read into the
    // escape.
    ExpectRefused(loader, Write(loader.name + "-binary.json", std::string("\x7f"
                                                                          "ELF\0\1\2\xff\xfe",
                                                                          9)));
    // Still valid JSON, but the outermost value is now a list, so the loader's own check of the
    // shape has to refuse it.
    ExpectRefused(loader, Write(loader.name + "-list.json", "[" + shipped + "]"));
    // The brackets balance, so only the depth of 100000 is hostile. A reader that recurses without
    // a limit could run out of stack, which no catch clause would turn into a refusal.
    ExpectRefused(loader,
                  Write(loader.name + "-nested.json", std::string(100000, '[') + std::string(100000, ']')));
  }
}

TEST_F(DataFileFaults, ANumberTooLargeForADoubleIsRefusedAsBadJson) {
  // The JSON reader reports such a number with an error of another kind than a parse error.
  for (const Loader& loader : Loaders()) {
    SCOPED_TRACE(loader.name);
    // A double ends near 1.8e308. The message is checked as well, because a loader could also
    // refuse this file for its unknown key "a", and that would not show that the number was
    // caught.
    const std::string message = ExpectRefused(loader, Write(loader.name + "-huge.json", R"({"a": 1e400})"));
    EXPECT_NE(message.find("not valid JSON"), std::string::npos) << message;
  }
}

TEST_F(DataFileFaults, AnEnemyNumberBeyondTheIntRangeIsNotReadAsAnother) {
  // 2^32 + 1 cut down to an int would be 1, a good wave size and a good life.
  const std::string shipped = ReadAll(EnemyData::DefaultPath());
  // The quotes belong to the search text, so only the whole key matches and not a longer word that
  // contains it.
  for (const std::string key : {"\"waves\"", "\"life\""}) {
    SCOPED_TRACE(key);
    std::string text = shipped;
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    // Swaps the first run of digits after the key, whether it is the value itself or the first
    // number inside a nested one. The rest of the file stays as shipped, so nothing else gives
    // cause for refusal.
    const size_t first = text.find_first_of("0123456789", at);
    const size_t end = text.find_first_not_of("0123456789", first);
    text.replace(first, end - first, "4294967297");
    EXPECT_THROW(EnemyData::Parse(text, "enemies.json"), EnemyDataError);
  }
}

TEST_F(DataFileFaults, AMapNodeIndexBeyondTheIntRangeIsNotReadAsAnother) {
  // Each of these cut down to an int would be 1; 2^64 - 1 is beyond even a signed 64-bit number.
  const std::string shipped = ReadAll(MapData::Path());
  const size_t next = shipped.find("\"next\"");
  ASSERT_NE(next, std::string::npos);
  // The new index goes right behind the bracket of the first "next" list, so it becomes entry 0
  // and the old entries move up by one. That list must already hold an entry, or the comma would
  // break the JSON.
  const size_t open = shipped.find('[', next);
  // The negative one wraps as well: -4294967295 + 4294967296 = 1.
  for (const std::string index : {"4294967297", "-4294967295", "18446744073709551615"}) {
    SCOPED_TRACE(index);
    std::string text = shipped;
    text.insert(open + 1, index + ", ");
    try {
      MapData::Parse(text, "maps.json");
      ADD_FAILURE() << "taken";
    } catch (const DataFileError& error) {
      // The full place is demanded, so a refusal for some other reason does not pass. It holds as
      // long as the first "next" in the shipped file belongs to the first node of the first map.
      EXPECT_NE(
          std::string(error.what()).find("maps.json: maps[0].nodes[0].next[0]: is not a node of this map"),
          std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
