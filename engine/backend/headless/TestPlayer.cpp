/*
 * Plays the part of a user by feeding the mouse and then running a frame, so the world has reacted
 * before the next step looks at it. Actions on objects aim through PointerAim and check the hit
 * before they press, scroll or release, so a hidden or covered target throws instead of being
 * acted on. The overloads taking a path look the object up and pass it on.
 */
#include "engine/backend/headless/TestPlayer.h"

#include <stdexcept>

#include "engine/backend/headless/TestWorld.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& message) {
  throw std::runtime_error("TestPlayer: " + message);
}

}  // namespace

// The lambda reads the screen size at each check, so a resize between actions is followed.
TestPlayer::TestPlayer(TestWorld& test)
    : test_(test),
      aim_(test.world(), [&test] { return test.flow() ? test.flow()->screenSize() : Vector2{}; }) {
  if (!test.flow())
    throw std::logic_error("TestPlayer needs a world made for flows (TestWorldOptions::Flow)");
}

Mouse& TestPlayer::mouse() const {
  return test_.flow()->input().mouse();
}

Vector2 TestPlayer::position() const {
  return mouse().position();
}

void TestPlayer::MoveTo(Vector2 screen) {
  mouse().FeedPosition(screen);
  test_.Frame();
}

void TestPlayer::MoveTo(std::string_view path) {
  MoveTo(test_.Get(path));
}

void TestPlayer::MoveTo(const SceneObject& object) {
  MoveTo(AimChecked(object));
}

void TestPlayer::Press() {
  mouse().FeedButton(MouseButton::Left, true);
  test_.Frame();
}

void TestPlayer::Release() {
  mouse().FeedButton(MouseButton::Left, false);
  test_.Frame();
}

void TestPlayer::Click(std::string_view path) {
  Click(test_.Get(path));
}

void TestPlayer::Click(const SceneObject& object) {
  MoveTo(object);
  // The move may have changed what lies there (a hover that opens a cover).
  CheckHit(object, position());
  Press();
  // The press may itself hide or cover the object, so the release is checked anew.
  CheckHit(object, position());
  Release();
}

void TestPlayer::Drag(std::string_view from, std::string_view to, int frames) {
  Drag(test_.Get(from), test_.Get(to), frames);
}

void TestPlayer::Drag(const SceneObject& from, const SceneObject& to, int frames) {
  // With 0 frames the loop below would not run and the release would come at the starting point.
  if (frames < 1) Fail("a drag takes at least one frame of movement");
  MoveTo(from);
  CheckHit(from, position());
  Press();
  const Vector2 start = position();
  // Aimed once the press has begun: what is dragged usually stops taking the pointer as it leaves.
  const Vector2 end = AimPoint(to);
  for (int step = 1; step <= frames; ++step) {
    // Starts at 1/frames and ends at exactly 1: four frames give 0.25, 0.5, 0.75 and 1, so the
    // last move lands on end.
    const float t = static_cast<float>(step) / static_cast<float>(frames);
    MoveTo(start + (end - start) * t);
  }
  // Only the drop point is checked; the path may cross other objects. A dragged object that still
  // takes the pointer there makes this throw.
  CheckHit(to, end);
  Release();
}

void TestPlayer::Scroll(std::string_view path, Vector2 delta) {
  Scroll(test_.Get(path), delta);
}

void TestPlayer::Scroll(const SceneObject& object, Vector2 delta) {
  MoveTo(object);
  CheckHit(object, position());
  mouse().FeedScroll(delta);
  test_.Frame();
}

Vector2 TestPlayer::AimPoint(const SceneObject& object) const {
  return aim_.AimPoint(object);
}

Vector2 TestPlayer::AimChecked(const SceneObject& object) const {
  const Vector2 aim = AimPoint(object);
  // Judges the point before the pointer has moved, which is why Click, Drag and Scroll check again
  // afterwards.
  CheckHit(object, aim);
  return aim;
}

std::string TestPlayer::DescribeHit(Vector2 screen) const {
  return aim_.DescribeHit(screen);
}

void TestPlayer::CheckHit(const SceneObject& object, Vector2 screen) const {
  aim_.CheckHit(object, screen);
}

}  // namespace engine
