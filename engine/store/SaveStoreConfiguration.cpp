/*
 * Builds the standard configuration and checks whether a given one can start the store. Both paths
 * judge a secret by the same Scrambler test, so the secret that Default() picks passes Problem().
 */
#include "engine/store/SaveStoreConfiguration.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/store/Scrambler.h"

namespace engine {
namespace {

std::string SecretFromEnvironment() {
  const char* value = std::getenv(std::string(SaveStoreConfiguration::kSecretVariable).c_str());
  if (value == nullptr) return std::string(SaveStoreConfiguration::kDefaultSecret);
  // A variable that is set but empty also fails here and logs, whereas an unset one falls back
  // silently above.
  if (!Scrambler::IsUsableSecret(value)) {
    Log::Error(std::string(SaveStoreConfiguration::kSecretVariable) +
               " is empty or not 7-bit text; the built-in save secret is used");
    return std::string(SaveStoreConfiguration::kDefaultSecret);
  }
  return value;
}

}  // namespace

SaveStoreConfiguration SaveStoreConfiguration::Default(std::filesystem::path folder) {
  SaveStoreConfiguration configuration;
  configuration.fileName = std::string(kFileName);
  configuration.secret = SecretFromEnvironment();
  configuration.autoSave = true;
  configuration.scramble = true;
  configuration.folder = std::move(folder);
  configuration.onLoadError = nullptr;
  return configuration;
}

std::string SaveStoreConfiguration::Problem() const {
  if (fileName.empty()) return "the save file name is empty";
  // The folder is a separate field, so a name such as "saves/a.txt" is refused for its parent path
  // "saves".
  if (std::filesystem::path(fileName).has_parent_path())
    return "the save file name \"" + fileName + "\" has a folder";
  // With scrambling off the secret is not examined, so even an empty one passes.
  if (scramble && !Scrambler::IsUsableSecret(secret))
    return "the scrambling secret must be non-empty 7-bit text";
  return {};
}

}  // namespace engine
