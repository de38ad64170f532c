#pragma once

#include <string>
#include <string_view>

#include "engine/backend/headless/PointerAim.h"
#include "engine/core/Math.h"

namespace engine {

class Mouse;
class SceneObject;
class TestWorld;

// A player at the mouse of a flow world (TestWorldOptions::Flow): it feeds the mouse device and runs one
// frame per step, as a real mouse reports one state a frame, so what it does reaches the UI and the input
// actions through the same path as the app's.
//
// Aiming at an object means the centre of its screen rectangle: a UI rect's screen rectangle, or for a world
// object its collider (else its sprite) seen through the main camera. Before it moves there, presses there
// or lets go there, it checks that the topmost hit at that point is the object or one of its descendants
// (UI: the event system's ray cast; world: a point cast, and no UI over it) and otherwise throws
// std::runtime_error naming the object aimed at and the one actually hit, so a covered, hidden or off-screen
// object fails the test instead of being pressed behind the player's back.
class TestPlayer {
 public:
  // Throws std::logic_error for a world not made for flows.
  explicit TestPlayer(TestWorld& test);

  // One frame each.
  void MoveTo(Vector2 screen);
  void MoveTo(std::string_view path);
  void MoveTo(const SceneObject& object);
  void Press();
  void Release();
  // Moves onto the object, presses and lets go there: three frames.
  void Click(std::string_view path);
  void Click(const SceneObject& object);
  // Moves onto `from` and presses, moves in `frames` even steps (one a frame) to `to` and lets go there:
  // frames + 3 frames.
  void Drag(std::string_view from, std::string_view to, int frames = 10);
  void Drag(const SceneObject& from, const SceneObject& to, int frames = 10);
  // Moves onto the object, then turns the wheel by `delta` (y away from the player) in the next frame.
  void Scroll(std::string_view path, Vector2 delta);
  void Scroll(const SceneObject& object, Vector2 delta);

  Vector2 position() const;
  // The centre of the object's screen rectangle, unchecked; throws when it has none.
  Vector2 AimPoint(const SceneObject& object) const;
  // Throws unless the topmost hit at the point is the object or one of its descendants.
  void CheckHit(const SceneObject& object, Vector2 screen) const;
  // The name of what the pointer hits at a point: a UI object's path, "world object '...'", or "nothing".
  std::string DescribeHit(Vector2 screen) const;

 private:
  Mouse& mouse() const;
  Vector2 AimChecked(const SceneObject& object) const;

  TestWorld& test_;
  PointerAim aim_;
};

}  // namespace engine
