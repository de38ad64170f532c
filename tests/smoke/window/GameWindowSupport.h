#pragma once

// What the game's real-window tests share: a save store of their own, the window's options and SDL's mouse
// events pushed as a player's would arrive.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "AssetFolders.h"
#include "SteppedWindowOptions.h"
#include "engine/backend/sdl/Backend.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"

namespace smoke {

// A display to open the window on (xvfb-run gives one).
inline bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

// The save store in `folder`, kept from the disk.
inline void StartSaveStoreIn(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  engine::SaveStore::ResetForTests();
  auto configuration = engine::SaveStoreConfiguration::Default(folder);
  configuration.syncToDisk = false;
  engine::SaveStore::Start(configuration);
}

inline void StopSaveStoreIn(const std::filesystem::path& folder) {
  engine::SaveStore::ResetForTests();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// A window of the given size with the game's sprites and sounds, drawing as fast as it can.
inline engine::sdl::BackendOptions GameWindowOptions(const AssetFolders& assets, int width, int height) {
  return SteppedWindowOptions(assets, width, height);
}

// A left-button mouse event (or a motion) at a point of the window, in its pixels.
inline void PushMouse(Uint32 type, SDL_Point at, Uint32 windowId) {
  SDL_Event event{};
  if (type == SDL_MOUSEMOTION) {
    event.motion = SDL_MouseMotionEvent{SDL_MOUSEMOTION, SDL_GetTicks(), windowId, 0, 0, at.x, at.y, 0, 0};
  } else {
    event.button =
        SDL_MouseButtonEvent{type,
                             SDL_GetTicks(),
                             windowId,
                             0,
                             SDL_BUTTON_LEFT,
                             static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                             1,
                             0,
                             at.x,
                             at.y};
  }
  SDL_PushEvent(&event);
}

inline bool Lit(SDL_Color c) {
  return c.r + c.g + c.b > 300;
}

}  // namespace smoke
