/*
 * Owns the world's platform, starting with a headless one so that platform() has an object to
 * return from construction on.
 */
#include "engine/platform/PlatformService.h"

namespace engine {

PlatformService::PlatformService(World&) {
  auto headless = std::make_unique<HeadlessPlatform>();
  headless_ = headless.get();
  platform_ = std::move(headless);
}

void PlatformService::Install(std::unique_ptr<Platform> platform) {
  if (!platform) return;
  // Destroys the previous platform, so references to it end here. A null argument keeps the old
  // one.
  platform_ = std::move(platform);
  headless_ = dynamic_cast<HeadlessPlatform*>(platform_.get());
}

}  // namespace engine
