#pragma once

#include <vector>

#include "engine/platform/Resolution.h"

namespace engine {

// The current world's screen: the window's size in pixels and the display's modes.
class Screen {
 public:
  static int width();
  static int height();
  static Resolution currentResolution();
  static std::vector<Resolution> resolutions();
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
  // Sizes of 0 or less are refused with a log line.
  static void SetResolution(int width, int height, bool fullScreen);
};

}  // namespace engine
