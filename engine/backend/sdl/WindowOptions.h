#pragma once

#include <string>

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Halvane";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // For tools and benchmarks that never show the window.
  bool hidden = false;
};

}  // namespace engine::sdl
