/*
 * Shared ground for the store tests: a throwaway folder, raw file access, and a fixture that
 * resets the process-wide store around each test. A test takes Configuration, changes what it
 * needs, passes it to SaveStore::Start and inspects the file through SavePath, ReadBytes or
 * SaveJson. The fixture owns the folder, which outlives TearDown, so the store is reset before its
 * files disappear.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/store/Scrambler.h"

namespace store_test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for tests within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("halvane_store_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // A process that died may have left a folder under the same id, so the old contents go first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // A copy would delete the folder while the other object still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // The overload with an error code does not report failures by throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A missing file gives an empty string, just as an empty file does; tests that care check exists
// as well.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// XOR is its own inverse, so tests also use this to make scrambled files from plain JSON.
inline std::string Unscramble(std::string_view bytes, std::string_view secret = "QuietHaven") {
  return engine::Scrambler::Apply(bytes, secret);
}

inline constexpr std::string_view kEmptyModelJson =
    R"({"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]})";

// Each test starts with a new, unstarted process-wide store, a quiet log and its own save folder.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SaveStore::ResetForTests();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
  }
  void TearDown() override { engine::SaveStore::ResetForTests(); }

  engine::SaveStoreConfiguration Configuration() const {
    auto configuration = engine::SaveStoreConfiguration::Default(folder_.Path());
    configuration.secret = "QuietHaven";  // whatever the environment says
    return configuration;
  }
  // Must match the file name that Default sets, or the tests would look at a file the store never
  // writes.
  std::filesystem::path SavePath() const { return folder_.Path() / "Halvane.txt"; }
  std::string SaveJson() const { return Unscramble(ReadBytes(SavePath())); }

  TemporaryFolder folder_;
};

}  // namespace store_test
