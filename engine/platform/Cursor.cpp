/*
 * Passes pointer visibility to and from the current world's platform, looked up on each call; no
 * state is kept here.
 */
#include "engine/platform/Cursor.h"

#include "engine/core/World.h"
#include "engine/platform/PlatformService.h"

namespace engine {

bool Cursor::visible() {
  return PlatformService::Of(World::Current()).platform().CursorVisible();
}

void Cursor::SetVisible(bool visible) {
  PlatformService::Of(World::Current()).platform().SetCursorVisible(visible);
}

}  // namespace engine
