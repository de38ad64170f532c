#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/AtomicFile.h"
#include "engine/store/SaveModel.h"
#include "engine/store/SaveStoreConfiguration.h"

namespace engine {

// The typed save store: four lists of named values held in memory and mirrored into one file. Every read,
// write and save before Start throws SaveStoreNotStartedError. Each access first recreates the file (empty)
// if it has gone missing. A set, a save or a delete whose file cannot be written (a full disk) is logged and
// kept in memory, and the next write that succeeds carries it; other file-system failures (reading, making
// the folder) throw std::filesystem::filesystem_error. An unreadable save is copied aside before the store
// starts over; one that cannot be copied is left untouched and the session runs in memory only. The game
// uses the process-wide instance through SaveStore.
class KeyValueStore {
 public:
  // A save file larger than this is unreadable: a run's save is a few kilobytes, and a store that took a
  // huge file would hold it in memory and write all of it again at every set.
  static constexpr std::uintmax_t kMostFileBytes = 16 * 1024 * 1024;

  // Holds the configuration, drops the cached values and loads them from the file. An unusable configuration
  // throws std::invalid_argument and leaves the store as it was.
  void Start(SaveStoreConfiguration configuration);
  bool IsStarted() const { return configuration_.has_value(); }
  const std::filesystem::path& FilePath() const;
  // The folder a configuration with an empty folder uses.
  void SetPrivateDataFolder(std::filesystem::path folder) { privateDataFolder_ = std::move(folder); }

  // The value of the first entry with this exact key in the list of that type, else `defaultValue`.
  int32_t GetInt(std::string_view key, int32_t defaultValue);
  float GetFloat(std::string_view key, float defaultValue);
  std::string GetString(std::string_view key, std::string_view defaultValue);
  bool GetBool(std::string_view key, bool defaultValue);

  // Every entry with the key in the list of the value's type takes the value, or a new entry is appended;
  // then the file is written if automatic saving is on. A key that is not valid UTF-8 and a float that is NaN
  // or infinite are refused with a log line; invalid UTF-8 in a text value is replaced by U+FFFD with a log
  // line.
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);

  // Writes the empty model and forgets every value.
  void DeleteAll();
  // Writes the whole file whatever the automatic-saving setting.
  void Save();

 private:
  SaveModel& ReachModel();
  void LoadModel();
  void StartOverFromUnreadableFile(const std::string& reason);
  std::filesystem::path UnreadableCopyPath() const;
  // Copies the save to `copy`, whole or not at all; the failure's text, or empty.
  std::string CopyAside(const std::filesystem::path& copy) const;
  void EnsureFolder() const;
  void WriteFile(const SaveModel& model);
  // WriteFile, logging a file-system failure instead of raising it.
  void Mirror(const SaveModel& model);
  bool IsUsableKey(std::string_view key, std::string_view operation) const;

  template <typename Value>
  Value Get(std::vector<SaveEntry<Value>> SaveModel::*list, std::string_view key, Value defaultValue);
  template <typename Value>
  void Set(std::vector<SaveEntry<Value>> SaveModel::*list, std::string_view key, Value value);

  std::optional<SaveStoreConfiguration> configuration_;
  std::filesystem::path folder_;
  std::filesystem::path path_;
  AtomicWriteOptions writeOptions_;
  std::optional<SaveModel> model_;
  // An unreadable save that could not be copied aside: nothing is written over it until the next Start.
  bool fileLeftAlone_ = false;
  std::filesystem::path privateDataFolder_;
};

}  // namespace engine
