#pragma once

#include "AssetFolders.h"
#include "engine/backend/sdl/BackendOptions.h"

// The game's window with its sprites and sounds, for the programs that step its frames themselves (tests,
// tools, benchmarks): no vsync and no frame pacing, so each frame draws as soon as it is asked for.
inline engine::sdl::BackendOptions SteppedWindowOptions(const AssetFolders& assets, int width, int height) {
  engine::sdl::BackendOptions options;
  options.window.width = width;
  options.window.height = height;
  options.window.vsync = false;
  options.targetFrameRate = 0;
  options.spriteFolders = assets.spriteFolders();
  options.soundFolders = assets.soundFolders();
  return options;
}
