#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class World;

// Where a pointer finds an object on the screen, and what it hits at a point, as a player's mouse meets
// them: a UI rect's screen rectangle, or for a world object its collider (else its sprite) seen through the
// main camera. Shared by the test player and the auto-player, on a headless world or a window.
class PointerAim {
 public:
  // `screenSize`: the screen the points are in, in pixels.
  PointerAim(World& world, std::function<Vector2()> screenSize);

  // The centre of the object's screen rectangle, unchecked; throws std::runtime_error when it has none.
  Vector2 AimPoint(const SceneObject& object) const;
  // Throws std::runtime_error (naming the object and what is hit instead) unless the object is shown, the
  // point is on the screen and the topmost hit there is the object or one of its descendants.
  void CheckHit(const SceneObject& object, Vector2 screen) const;
  // The name of what the pointer hits at a point: a UI object's path, "world object '...'", or "nothing".
  std::string DescribeHit(Vector2 screen) const;

 private:
  World& world_;
  std::function<Vector2()> screenSize_;
};

}  // namespace engine
