#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"

namespace engine {

// The world's platform: a HeadlessPlatform until a backend installs its own.
class PlatformService : public Service {
 public:
  explicit PlatformService(World& world);

  static PlatformService& Of(World& world) { return world.GetService<PlatformService>(); }

  Platform& platform() { return *platform_; }
  void Install(std::unique_ptr<Platform> platform);
  // The headless platform while no other is installed, else null.
  HeadlessPlatform* headless() { return headless_; }

 private:
  std::unique_ptr<Platform> platform_;
  HeadlessPlatform* headless_ = nullptr;
};

}  // namespace engine
