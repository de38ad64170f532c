/*
 * Opens an SDL window with a renderer on it and answers size and fullscreen queries by asking SDL
 * at each call, so the answers follow changes made by the user or the system. Only the vsync state
 * is stored, read once from the renderer that was really created. The constructor gives up when
 * either handle cannot be made, so the other methods use both handles unchecked.
 */
#include "engine/backend/sdl/Window.h"

#include <string>

#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"

namespace engine::sdl {

Window::Window(const WindowOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.width, options.height, flags));
  if (!window_) ThrowSdlError("could not open the window");
  SDL_SetWindowMinimumSize(window_.get(), 320, 180);

  // Vsync is only a request here; what the driver granted is read back below.
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags));
  if (!renderer_) {
    Log::Warning(SdlErrorText("sdl: no accelerated renderer, drawing in software"));
    // The fallback asks for no vsync, so vsync() can be false even when the options wanted it.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) ThrowSdlError("could not create a renderer");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // This covers fills and lines; SDL textures carry a blend mode of their own.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  Log::Info(std::string("sdl: renderer ") + info.name + (vsync_ ? " with vsync" : " without vsync"));
}

PixelSize Window::outputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

PixelSize Window::windowSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
  // Passing 0 returns to a normal window. A failure is logged and nothing else changes, so
  // fullscreen() goes on reporting the real state.
  if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(SdlErrorText("sdl: could not change fullscreen"));
  }
}

void Window::SetWindowedSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("sdl: ignored a window size of " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  SDL_SetWindowSize(window_.get(), width, height);
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  // SDL itself uses a rate of 0 for "unspecified", so 0 covers both that and a failed query.
  if (SDL_GetWindowDisplayMode(window_.get(), &mode) != 0) return 0;
  return mode.refresh_rate;
}

const char* Window::rendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  return info.name;  // a name owned by SDL
}

}  // namespace engine::sdl
