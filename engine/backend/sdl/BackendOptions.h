#pragma once

#include <filesystem>
#include <vector>

#include "engine/backend/sdl/WindowOptions.h"

namespace engine::sdl {

struct BackendOptions {
  WindowOptions window;
  // Where sprites (<name>.svg or .png) and sounds (<name>.wav or .ogg) are looked up, in order.
  std::vector<std::filesystem::path> spriteFolders;
  std::vector<std::filesystem::path> soundFolders;
  // Quit after this many frames; 0 runs until the window closes or the game quits.
  int frameLimit = 0;
  // When set, the last frame is saved there as a PNG.
  std::filesystem::path screenshot;
  int targetFrameRate = 60;
};

}  // namespace engine::sdl
