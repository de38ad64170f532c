#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveStoreConfiguration.h"

namespace engine {

// The process-wide save store, shared by every scene and alive for the whole run of the program. See
// KeyValueStore for what each operation does.
class SaveStore {
 public:
  static void Start(SaveStoreConfiguration configuration) { Instance().Start(std::move(configuration)); }
  static bool IsStarted() { return Instance().IsStarted(); }
  static const std::filesystem::path& FilePath() { return Instance().FilePath(); }
  static void SetPrivateDataFolder(std::filesystem::path folder) {
    Instance().SetPrivateDataFolder(std::move(folder));
  }

  static int32_t GetInt(std::string_view key, int32_t defaultValue) {
    return Instance().GetInt(key, defaultValue);
  }
  static float GetFloat(std::string_view key, float defaultValue) {
    return Instance().GetFloat(key, defaultValue);
  }
  static std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Instance().GetString(key, defaultValue);
  }
  static bool GetBool(std::string_view key, bool defaultValue) {
    return Instance().GetBool(key, defaultValue);
  }

  static void SetInt(std::string_view key, int32_t value) { Instance().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Instance().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Instance().SetString(key, value); }
  static void SetBool(std::string_view key, bool value) { Instance().SetBool(key, value); }

  static void DeleteAll() { Instance().DeleteAll(); }
  static void Save() { Instance().Save(); }

  static KeyValueStore& Instance();
  // Replaces the process-wide store by a new, unstarted one, so each test begins from nothing.
  static void ResetForTests();
};

}  // namespace engine
