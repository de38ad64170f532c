#pragma once

#include <filesystem>
#include <vector>

// Where the app finds what it draws and plays: the generated icons and sounds of the build, and the
// source assets folder (data files, localization, any hand-made pictures).
struct AssetFolders {
  std::filesystem::path generated;  // <build>/assets: icons/ and sounds/
  std::filesystem::path source;     // the repository's assets/

  std::filesystem::path icons() const { return generated / "icons"; }
  std::filesystem::path sounds() const { return generated / "sounds"; }
  std::vector<std::filesystem::path> spriteFolders() const { return {icons(), source / "sprites"}; }
  std::vector<std::filesystem::path> soundFolders() const { return {sounds(), source / "sounds"}; }

  // The folders the build gave the app; HALVANE_GENERATED_ASSET_DIR and HALVANE_SOURCE_ASSET_DIR in the
  // environment take their place (a moved build, a packaged game).
  static AssetFolders FromBuild();
};
