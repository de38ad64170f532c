/*
 * Adds SDL's last error to a message; when SDL reports none, the message stands alone without a
 * colon.
 */
#include "engine/backend/sdl/SdlError.h"

#include <SDL.h>

namespace engine::sdl {

std::string SdlErrorText(std::string_view what) {
  std::string text(what);
  const char* reason = SDL_GetError();
  if (reason != nullptr && *reason != '\0') text += std::string(": ") + reason;
  return text;
}

void ThrowSdlError(std::string_view what) {
  throw SdlError(SdlErrorText(what));
}

}  // namespace engine::sdl
