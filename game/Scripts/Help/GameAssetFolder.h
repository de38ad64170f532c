#pragma once

#include <filesystem>
#include <string_view>

// The folder the game's loaders read their files from (data/ and localization/). It is the assets folder
// of the source tree the game was built from until the app points it elsewhere (a moved or packaged game).
class GameAssetFolder {
 public:
  static const std::filesystem::path& Get();
  static void Set(std::filesystem::path folder);
  // `name` in the folder's data/.
  static std::filesystem::path DataFile(std::string_view name);
};
