/*
 * Forwards to the ResourceLocator of whichever world is current at the time of the call.
 */
#include "engine/platform/Resources.h"

#include "engine/core/World.h"
#include "engine/platform/ResourceLocator.h"

namespace engine {

SpritePtr Resources::LoadSprite(std::string_view folder, std::string_view name) {
  return ResourceLocator::Of(World::Current()).LoadSprite(folder, name);
}

}  // namespace engine
