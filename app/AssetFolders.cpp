/*
 * Picks the two asset folders: a non-empty environment variable wins over the path compiled in.
 */
#include "AssetFolders.h"

#include <cstdlib>

#ifndef HALVANE_GENERATED_ASSET_DIR
// Without a definition from the build the path is relative, so it depends on the working
// directory.
#define HALVANE_GENERATED_ASSET_DIR "assets"
#endif
#ifndef HALVANE_SOURCE_ASSET_DIR
#define HALVANE_SOURCE_ASSET_DIR "assets"
#endif

namespace {

std::filesystem::path FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return std::filesystem::path(value != nullptr && *value != '\0' ? value : fallback);
}

}  // namespace

AssetFolders AssetFolders::FromBuild() {
  return {FromEnvironment("HALVANE_GENERATED_ASSET_DIR", HALVANE_GENERATED_ASSET_DIR),
          FromEnvironment("HALVANE_SOURCE_ASSET_DIR", HALVANE_SOURCE_ASSET_DIR)};
}
