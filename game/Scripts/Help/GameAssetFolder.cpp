/*
 * Keeps one process-wide path that Get, Set and DataFile share.
 */
#include "Scripts/Help/GameAssetFolder.h"

#include <utility>

namespace {

// Built on first use, so static initialisers elsewhere can already ask for it.
std::filesystem::path& Folder() {
  static std::filesystem::path folder(HALVANE_ASSET_DIR);
  return folder;
}

}  // namespace

const std::filesystem::path& GameAssetFolder::Get() {
  return Folder();
}

void GameAssetFolder::Set(std::filesystem::path folder) {
  Folder() = std::move(folder);
}

std::filesystem::path GameAssetFolder::DataFile(std::string_view name) {
  return Folder() / "data" / name;
}
