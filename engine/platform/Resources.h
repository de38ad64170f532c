#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// The game's spelling of resource loading on the current world: Resources::LoadSprite("Items", "cellEmpty").
// See ResourceLocator for the name check and where files are looked for.
struct Resources {
  static SpritePtr LoadSprite(std::string_view folder, std::string_view name);
};

}  // namespace engine
