#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A picture by name. The model knows its name, where it came from and how big it is drawn; the backend owns
// the pixels. Sprites are shared: a resource loaded twice by name is the same sprite, so handles compare by
// identity.
struct Sprite {
  std::string name;
  std::filesystem::path file;  // empty for a sprite that only exists in the model (tests, generated pictures)
  int pixelWidth = 0;          // 0 while unknown (the backend measures the file)
  int pixelHeight = 0;
  Vector2 worldSize{1, 1};  // size in world units at scale 1
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite known by name only, of the given world size.
SpritePtr MakeSprite(std::string name, Vector2 worldSize = {1, 1});

}  // namespace engine
