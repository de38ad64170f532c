#pragma once

namespace engine::sdl {

// SDL's video, events and game-controller subsystems with SDL2_ttf and SDL2_image, for as long as it lives.
// Audio is opened separately by the audio mixer, which may do without it. One at a time per process.
class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace engine::sdl
