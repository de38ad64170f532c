/*
 * Each call looks up the platform of the current world afresh and passes the request on. Nothing
 * is cached here, so the answers follow a change of the current world or of the window.
 */
#include "engine/platform/Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformService.h"

namespace engine {
namespace {

Platform& Current() {
  return PlatformService::Of(World::Current()).platform();
}

}  // namespace

int Screen::width() {
  return Current().WindowSize().width;
}

int Screen::height() {
  return Current().WindowSize().height;
}

Resolution Screen::currentResolution() {
  return Current().CurrentResolution();
}

std::vector<Resolution> Screen::resolutions() {
  return Current().Resolutions();
}

bool Screen::fullScreen() {
  return Current().IsFullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
  Current().SetFullScreen(fullScreen);
}

// One bad side drops the whole request, the full-screen flag included: (0, 720, true) logs a line
// and changes nothing.
void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Warning("screen resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return;
  }
  Current().SetResolution(width, height, fullScreen);
}

}  // namespace engine
