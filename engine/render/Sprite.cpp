/*
 * Fills in the sprite before handing it out as a pointer to const.
 */
#include "engine/render/Sprite.h"

namespace engine {

SpritePtr MakeSprite(std::string name, Vector2 worldSize) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->worldSize = worldSize;
  return sprite;
}

}  // namespace engine
