#pragma once

#include <SDL.h>

#include <string_view>

namespace engine::sdl {

// The keyboard's name for a physical key, as control paths spell it ("a", "enter", "leftShift"); empty for a
// key the keyboard does not have.
std::string_view KeyNameForScancode(SDL_Scancode scancode);

}  // namespace engine::sdl
