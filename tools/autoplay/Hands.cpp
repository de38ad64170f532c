/*
 * Turns clicks, drags and scrolls into single pointer states fed to the host, each followed by one
 * call of `frame_`, so the game sees every state before the next. Click and Drag first ask
 * CanReach, which aims and hit-tests through `aim_`.
 */
#include "Hands.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

namespace autoplay {

Hands::Hands(PlayHost& host, std::function<void()> frame)
    : host_(host), aim_(host.world(), [&host] { return host.screenSize(); }), frame_(std::move(frame)) {}

bool Hands::CanReach(const engine::SceneObject& object) const {
  if (!object.activeInHierarchy()) return false;
  try {
    // CheckHit reports a miss by throwing; only runtime_error is read as "not reachable", and
    // other exceptions pass through.
    aim_.CheckHit(object, aim_.AimPoint(object));
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void Hands::MoveTo(engine::Vector2 screen) {
  host_.FeedPointer(screen);
  frame_();
}

void Hands::Button(bool down) {
  host_.FeedButton(down);
  frame_();
}

bool Hands::Click(const engine::SceneObject& object) {
  if (!CanReach(object)) return false;
  MoveTo(aim_.AimPoint(object));
  // The move may change what lies there (a hover that opens a cover).
  if (!CanReach(object)) return false;
  Button(true);
  Button(false);
  return true;
}

bool Hands::Drag(const engine::SceneObject& from, const engine::SceneObject& to, int steps) {
  if (!CanReach(from)) return false;
  const engine::Vector2 start = aim_.AimPoint(from);
  MoveTo(start);
  Button(true);
  // Aimed after the press, since the frame it ran may have moved the target. `to` is not checked
  // for reach.
  const engine::Vector2 end = aim_.AimPoint(to);
  for (int step = 1; step <= steps; ++step) {
    // With 4 steps t runs 0.25, 0.5, 0.75, 1, so the last move ends on the target before the
    // release.
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    MoveTo(start + (end - start) * t);
  }
  Button(false);
  return true;
}

void Hands::DragBetween(engine::Vector2 from, engine::Vector2 to, int steps) {
  MoveTo(from);
  Button(true);
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    MoveTo(from + (to - from) * t);
  }
  Button(false);
}

void Hands::Scroll(const engine::SceneObject& object, engine::Vector2 delta) {
  MoveTo(aim_.AimPoint(object));
  host_.FeedScroll(delta);
  frame_();
}

}  // namespace autoplay
