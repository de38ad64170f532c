#pragma once

#include <SDL.h>

#include "engine/backend/sdl/Handles.h"
#include "engine/backend/sdl/PixelSize.h"
#include "engine/backend/sdl/WindowOptions.h"

namespace engine::sdl {

// The game's window and its renderer. Resizable and high-DPI aware: drawing happens in output pixels, which
// may be more than the window's size in screen points.
class Window {
 public:
  explicit Window(const WindowOptions& options);

  SDL_Window* native() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }

  // The size drawn into, in pixels.
  PixelSize outputSize() const;
  // The size as the window system counts it (mouse positions come in these units).
  PixelSize windowSize() const;

  bool fullscreen() const;
  // Desktop fullscreen: the window covers its display at the display's own mode.
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
  // The windowed size in window units; in fullscreen it is the size restored on leaving it.
  void SetWindowedSize(int width, int height);

  bool vsync() const { return vsync_; }
  // The refresh rate of the window's display, or 0 when the system does not tell.
  int refreshRate() const;
  const char* rendererName() const;

  void Present() { SDL_RenderPresent(renderer_.get()); }

 private:
  WindowPtr window_;
  RendererPtr renderer_;
  bool vsync_ = false;
};

}  // namespace engine::sdl
