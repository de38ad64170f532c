#include "engine/backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/SdlError.h"

namespace engine::sdl {

SdlLibraries::SdlLibraries() {
  // Sprites are drawn at many sizes; linear filtering keeps them smooth when scaled.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Touch feeds the touchscreen and SDL's mouse copy of it feeds the mouse, as on a phone with a pointer.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
    ThrowSdlError("SDL_Init failed");
  if (TTF_Init() != 0) {
    SDL_Quit();
    ThrowSdlError("TTF_Init failed");
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    TTF_Quit();
    SDL_Quit();
    ThrowSdlError("IMG_Init failed");
  }
}

SdlLibraries::~SdlLibraries() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace engine::sdl
