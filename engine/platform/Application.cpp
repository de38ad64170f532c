/*
 * Forwards the game's static calls to the platform of the current world. Current() looks the
 * platform up on every call, so a newly installed one is used at once and no reference is kept.
 */
#include "engine/platform/Application.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/WebLink.h"

namespace engine {
namespace {

Platform& Current() {
  return PlatformService::Of(World::Current()).platform();
}

}  // namespace

void Application::Quit() {
  Current().Quit();
  // The platform may merely take note, as HeadlessPlatform does by counting, so the world is told
  // as well.
  World::Current().Quit();
}

bool Application::OpenURL(std::string_view url) {
  // Platform::OpenURL expects checked links, so this test must stay ahead of the call.
  if (!IsWebLink(url)) {
    Log::Warning("not opening '" + std::string(url) + "': only http and https links are opened");
    return false;
  }
  if (!Current().OpenURL(std::string(url))) {
    Log::Warning("could not open the link '" + std::string(url) + "'");
    return false;
  }
  return true;
}

std::string Application::systemLanguage() {
  return Current().SystemLanguage();
}

std::filesystem::path Application::persistentDataPath() {
  return Current().PersistentDataPath();
}

int Application::targetFrameRate() {
  return Current().TargetFrameRate();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  Current().SetTargetFrameRate(framesPerSecond);
}

bool Application::isPhone() {
  return Current().IsPhone();
}

}  // namespace engine
