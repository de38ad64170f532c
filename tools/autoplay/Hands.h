#pragma once

#include <functional>
#include <string>

#include "PlayHost.h"
#include "engine/backend/headless/PointerAim.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace autoplay {

// The auto-player's mouse: it moves, presses and lets go at screen points one frame a step, as a mouse
// reports one state a frame, and every frame it runs goes through `frame` (the run's clock and its checks).
// Points are aimed at the centre of what is drawn (a UI rect, a collider through the camera) and checked:
// a press is made only where the topmost hit is the object aimed at.
class Hands {
 public:
  Hands(PlayHost& host, std::function<void()> frame);

  // Whether the object is drawn where the pointer would find it: active, and the topmost hit at its centre
  // is the object or one of its children.
  bool CanReach(const engine::SceneObject& object) const;
  // Moves onto the object, presses and lets go: three frames. False (and nothing pressed) when it cannot be
  // reached.
  bool Click(const engine::SceneObject& object);
  // Presses on `from`, moves in `steps` even steps to `to` and lets go there.
  bool Drag(const engine::SceneObject& from, const engine::SceneObject& to, int steps = 4);
  // Unchecked: presses at a point, moves to another and lets go, whatever lies there.
  void DragBetween(engine::Vector2 from, engine::Vector2 to, int steps = 3);
  // Turns the wheel over the object.
  void Scroll(const engine::SceneObject& object, engine::Vector2 delta);

  engine::Vector2 AimPoint(const engine::SceneObject& object) const { return aim_.AimPoint(object); }

 private:
  void MoveTo(engine::Vector2 screen);
  void Button(bool down);

  PlayHost& host_;
  engine::PointerAim aim_;
  std::function<void()> frame_;
};

}  // namespace autoplay
