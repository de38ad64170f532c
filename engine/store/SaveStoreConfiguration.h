#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How the save store keeps its file. Default() gives the game's own settings.
struct SaveStoreConfiguration {
  static constexpr std::string_view kFileName = "Halvane.txt";
  // Existing saves are scrambled with this secret; changing it makes them unreadable.
  static constexpr std::string_view kDefaultSecret = "QuietHaven";
  // Environment variable that replaces the secret (a non-empty 7-bit text), e.g. for a build with its own
  // saves.
  static constexpr std::string_view kSecretVariable = "HALVANE_SAVE_SECRET";

  std::string fileName;
  // Must be non-empty 7-bit text when scrambling is on.
  std::string secret;
  // Write the whole file after every set.
  bool autoSave = true;
  bool scramble = true;
  // Empty means the app's private data folder (SaveStore::SetPrivateDataFolder).
  std::filesystem::path folder;
  // Told the reason after an unreadable save was copied aside and the store started over empty.
  std::function<void(const std::string& reason)> onLoadError;
  // Flush every write to the disk before it replaces the file. Benchmarks turn it off to see the rest apart.
  bool syncToDisk = true;
  // Runs between the complete temporary file and the rename over the save; tests throw here to act out a
  // crash.
  std::function<void(const std::filesystem::path& temporaryFile)> beforeReplace;

  // "Halvane.txt" in `folder`, the default secret (or the environment's), automatic saving and scrambling on,
  // no load-error callback. A secret in the environment that is empty or not 7-bit is ignored with a log
  // line.
  static SaveStoreConfiguration Default(std::filesystem::path folder);

  // Why this configuration cannot start the store; empty when it can.
  std::string Problem() const;
};

}  // namespace engine
