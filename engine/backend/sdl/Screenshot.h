#pragma once

#include <SDL.h>

#include <filesystem>

namespace engine::sdl {

// Saves what the renderer has drawn this frame (before it is presented) as a PNG; false, logged, on failure.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace engine::sdl
