/*
 * Reads the renderer's output into a surface, makes it opaque and writes it out as a PNG, giving
 * up at the first of these steps that fails.
 */
#include "engine/backend/sdl/Screenshot.h"

#include <SDL_image.h>

#include "engine/backend/sdl/Handles.h"
#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"

namespace engine::sdl {

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    Log::Error(SdlErrorText("sdl: no output to take a screenshot of"));
    return false;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    Log::Error(SdlErrorText("sdl: could not make the screenshot's surface"));
    return false;
  }
  // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which puts alpha at
  // byte 3 of each pixel.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    Log::Error(SdlErrorText("sdl: could not read the frame"));
    return false;
  }
  // The back buffer's alpha is whatever blending left there; the picture is opaque.
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by pitch and not by width * 4, since a surface may pad its rows.
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) row[x * 4 + 3] = 255;
  }
  std::error_code error;
  // With an error code this does not throw; if the folder could not be made, the save below fails
  // and is logged.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    Log::Error(SdlErrorText("sdl: could not save the screenshot " + file.string()));
    return false;
  }
  Log::Info("sdl: saved the screenshot " + file.string());
  return true;
}

}  // namespace engine::sdl
