/*
 * Keeps typed values in memory and writes the whole table to one file after a change or on
 * request. Reads and sets go through ReachModel, which demands a started store, recreates a
 * missing file and loads the model on first use. Sets then pass through the Set template, which
 * hands the model to Mirror when automatic saving is on. A file that fails to load is copied aside
 * and replaced by an empty one, or left alone for the session if the copy fails.
 */
#include "engine/store/KeyValueStore.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/SaveDataError.h"
#include "engine/store/SaveModelReader.h"
#include "engine/store/SaveModelWriter.h"
#include "engine/store/SaveStoreNotStartedError.h"
#include "engine/store/Scrambler.h"
#include "engine/store/Utf8.h"

namespace engine {
namespace {

std::string Quoted(std::string_view key) {
  std::string quoted(1, '"');
  quoted += key;
  quoted += '"';
  return quoted;
}

}  // namespace

void KeyValueStore::Start(SaveStoreConfiguration configuration) {
  if (const auto problem = configuration.Problem(); !problem.empty()) {
    throw std::invalid_argument("Cannot start the save store: " + problem);
  }
  // The folder is worked out in a local, so both checks can throw before a single member has
  // changed.
  std::filesystem::path folder = configuration.folder.empty() ? privateDataFolder_ : configuration.folder;
  if (folder.empty())
    throw std::invalid_argument("Cannot start the save store: no folder and no private data folder");
  folder_ = std::move(folder);
  path_ = folder_ / configuration.fileName;
  // The name and the write options are taken from `configuration` before the next line moves it
  // away.
  writeOptions_ = {configuration.syncToDisk, configuration.beforeReplace};
  configuration_ = std::move(configuration);
  // Both are cleared before ReachModel: a model left from an earlier Start would keep the new file
  // from being loaded, and a set flag would keep Mirror from writing.
  model_.reset();
  fileLeftAlone_ = false;
  ReachModel();
}

const std::filesystem::path& KeyValueStore::FilePath() const {
  if (!configuration_) throw SaveStoreNotStartedError();
  return path_;
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) {
  return Get(&SaveModel::integers, key, defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
  return Get(&SaveModel::floats, key, defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(&SaveModel::texts, key, std::string(defaultValue));
}

bool KeyValueStore::GetBool(std::string_view key, bool defaultValue) {
  return Get(&SaveModel::flags, key, defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
  Set(&SaveModel::integers, key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    // Called for its checks alone, so a refused value still throws on a store that was not
    // started.
    ReachModel();
    // Such a number has no JSON form: written, it would make the whole save unreadable at the next start.
    Log::Error("Save store: the float " + Quoted(key) + " is not stored, its value is " +
               (std::isnan(value) ? "NaN" : "infinite") + "; the saved value is unchanged");
    return;
  }
  Set(&SaveModel::floats, key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  if (Utf8::IsValid(value)) {
    Set(&SaveModel::texts, key, std::string(value));
    return;
  }
  ReachModel();
  // The key is checked before it goes into the log line; Set checks it again, but a bad key is
  // logged just once because this returns first.
  if (!IsUsableKey(key, "text")) return;
  Log::Warning("Save store: the text " + Quoted(key) +
               " is not valid UTF-8; its invalid bytes are stored as U+FFFD");
  Set(&SaveModel::texts, key, Utf8::Repair(value));
}

void KeyValueStore::SetBool(std::string_view key, bool value) {
  Set(&SaveModel::flags, key, value);
}

// Does not go through ReachModel, because StartOverFromUnreadableFile calls it while `model_` is
// still empty, and loading here would read the same bad file again without end.
void KeyValueStore::DeleteAll() {
  if (!configuration_) throw SaveStoreNotStartedError();
  EnsureFolder();
  Mirror(SaveModel{});
  model_ = SaveModel{};
}

void KeyValueStore::Save() {
  Mirror(ReachModel());
}

// `list` is a pointer to a member of SaveModel, so one linear search serves the four types. The
// value is returned as a copy.
template <typename Value>
Value KeyValueStore::Get(std::vector<SaveEntry<Value>> SaveModel::*list, std::string_view key,
                         Value defaultValue) {
  for (const auto& entry : ReachModel().*list) {
    if (entry.key == key) return entry.value;
  }
  return defaultValue;
}

template <typename Value>
void KeyValueStore::Set(std::vector<SaveEntry<Value>> SaveModel::*list, std::string_view key, Value value) {
  SaveModel& model = ReachModel();
  if (!IsUsableKey(key, "value")) return;
  auto& entries = model.*list;
  bool found = false;
  // A file written elsewhere may hold a key twice; every copy takes the value so no read sees the old one.
  for (auto& entry : entries) {
    if (entry.key == key) {
      // Copied, not moved, since a later duplicate may need the value too; the move below happens
      // only when no entry took it.
      entry.value = value;
      found = true;
    }
  }
  if (!found) entries.push_back({std::string(key), std::move(value)});
  if (configuration_->autoSave) Mirror(model);
}

// A recreated file is empty even when `model_` is loaded; the values in memory stay and reach the
// file with the next write. WriteFile is used here instead of Mirror, so a failure to recreate the
// file reaches the caller.
SaveModel& KeyValueStore::ReachModel() {
  if (!configuration_) throw SaveStoreNotStartedError();
  if (!std::filesystem::exists(path_)) {
    EnsureFolder();
    WriteFile(SaveModel{});
  }
  if (!model_) LoadModel();
  return *model_;
}

void KeyValueStore::LoadModel() {
  // The size is checked before the read, so an oversized file is never pulled into memory. A file
  // of exactly 16777216 bytes is still accepted.
  if (const auto size = std::filesystem::file_size(path_); size > kMostFileBytes) {
    StartOverFromUnreadableFile("it holds " + std::to_string(size) + " bytes, more than the " +
                                std::to_string(kMostFileBytes) + " a save may hold");
    return;
  }
  const std::string bytes = AtomicFile::Read(path_);
  try {
    // WriteFile makes the same Apply call with the same secret, so loading depends on Apply
    // undoing itself. Changing `scramble` or `secret` changes how an existing file is read.
    model_ = SaveModelReader::Read(configuration_->scramble ? Scrambler::Apply(bytes, configuration_->secret)
                                                            : bytes);
  } catch (const SaveDataError& error) {
    StartOverFromUnreadableFile(error.what());
  }
}

void KeyValueStore::StartOverFromUnreadableFile(const std::string& reason) {
  // The player's bytes are kept beside the save before the store starts over, so nothing is lost for good.
  const auto copy = UnreadableCopyPath();
  if (const std::string problem = CopyAside(copy); !problem.empty()) {
    // Without a copy the file is the only place the bytes are: it is not touched again this session.
    Log::Error("Save store: the save file " + path_.string() + " cannot be read (" + reason +
               ") and it could not be copied aside (" + problem +
               "); it is left as it is and this session's values are kept in memory only");
    fileLeftAlone_ = true;
    // The empty model must be set here as well, because ReachModel dereferences `model_` right
    // after loading.
    model_ = SaveModel{};
  } else {
    Log::Error("Save store: the save file " + path_.string() + " cannot be read (" + reason +
               "); it was copied to " + copy.string() + " and saved data starts empty");
    DeleteAll();
  }
  // Runs last, when `model_` is already filled, so a callback that reads or sets values does not
  // start another load.
  if (configuration_->onLoadError) configuration_->onLoadError(reason);
}

std::string KeyValueStore::CopyAside(const std::filesystem::path& copy) const {
  try {
    AtomicFile::Copy(path_, copy, writeOptions_);
    return "";
  } catch (const std::filesystem::filesystem_error& failure) {
    return failure.code().message();
  }
}

// For "save.json" the names tried are "save.unreadable.json", then "save.unreadable-2.json",
// "save.unreadable-3.json" and so on until one is free.
std::filesystem::path KeyValueStore::UnreadableCopyPath() const {
  const std::filesystem::path name = configuration_->fileName;
  const std::string stem = name.stem().string() + ".unreadable";
  const std::string extension = name.extension().string();
  auto candidate = folder_ / (stem + extension);
  // An earlier unreadable copy is never overwritten.
  for (int number = 2; std::filesystem::exists(candidate); ++number) {
    candidate = folder_ / (stem + "-" + std::to_string(number) + extension);
  }
  return candidate;
}

void KeyValueStore::EnsureFolder() const {
  if (!std::filesystem::exists(folder_)) std::filesystem::create_directories(folder_);
}

void KeyValueStore::WriteFile(const SaveModel& model) {
  std::string text = SaveModelWriter::Write(model);
  if (configuration_->scramble) text = Scrambler::Apply(text, configuration_->secret);
  AtomicFile::Write(path_, text, writeOptions_);
}

void KeyValueStore::Mirror(const SaveModel& model) {
  if (fileLeftAlone_) return;
  // Only file-system errors are held back; another exception, such as one a test throws from
  // beforeReplace, goes on to the caller.
  try {
    WriteFile(model);
  } catch (const std::filesystem::filesystem_error& error) {
    // A full or failing disk must not stop the game where it stands. Every write carries the whole table, so
    // the next one that succeeds brings the file up to date; until then the file keeps its last whole state.
    Log::Error("Save store: the save file " + path_.string() + " could not be written (" + error.what() +
               "); the values are kept in memory and go into the file with the next write");
  }
}

// JSON text must be valid UTF-8, so a single bad key in the file would make the parser refuse the
// whole save at the next load.
bool KeyValueStore::IsUsableKey(std::string_view key, std::string_view operation) const {
  if (Utf8::IsValid(key)) return true;
  Log::Error("Save store: a " + std::string(operation) + " with a key that is not valid UTF-8 is not stored");
  return false;
}

}  // namespace engine
