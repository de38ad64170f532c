#include "engine/backend/headless/TestPlayer.h"

#include <sstream>
#include <stdexcept>

#include "engine/backend/headless/TestWorld.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpaces.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/CircleCollider2D.h"
#include "engine/world2d/Physics2D.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine {
namespace {

std::string Point(Vector2 p) {
  std::ostringstream text;
  text << "(" << p.x << ", " << p.y << ")";
  return text.str();
}

bool IsAtOrBelow(const SceneObject* hit, const SceneObject& object) {
  for (const SceneObject* at = hit; at; at = at->parent()) {
    if (at == &object) return true;
  }
  return false;
}

bool IsUi(const SceneObject& object) {
  return ui::RectTransform::Of(object) && ui::Canvas::RootOf(object);
}

[[noreturn]] void Fail(const std::string& message) {
  throw std::runtime_error("TestPlayer: " + message);
}

// The world point a world object is aimed at: its collider's centre, else its sprite's (sprites are drawn
// centred on their object).
std::optional<Vector3> WorldAim(const SceneObject& object) {
  if (const auto* box = object.GetComponent<BoxCollider2D>())
    return object.transform().TransformPoint(Vector3(box->offset));
  if (const auto* circle = object.GetComponent<CircleCollider2D>()) return Vector3(circle->WorldCenter());
  if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->sprite)
    return object.transform().position();
  return std::nullopt;
}

}  // namespace

TestPlayer::TestPlayer(TestWorld& test) : test_(test) {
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
  CheckHit(object, position());
  Release();
}

void TestPlayer::Drag(std::string_view from, std::string_view to, int frames) {
  Drag(test_.Get(from), test_.Get(to), frames);
}

void TestPlayer::Drag(const SceneObject& from, const SceneObject& to, int frames) {
  if (frames < 1) Fail("a drag takes at least one frame of movement");
  MoveTo(from);
  CheckHit(from, position());
  Press();
  const Vector2 start = position();
  // Aimed once the press has begun: what is dragged usually stops taking the pointer as it leaves.
  const Vector2 end = AimPoint(to);
  for (int step = 1; step <= frames; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(frames);
    MoveTo(start + (end - start) * t);
  }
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
  if (IsUi(object)) return ui::RectTransform::Of(object)->ScreenRect().center();
  if (const auto world = WorldAim(object)) return ui::WorldToScreenPoint(*world);
  Fail("'" + object.Path() + "' has no screen rectangle (no UI rect under a canvas, no collider, no sprite)");
}

Vector2 TestPlayer::AimChecked(const SceneObject& object) const {
  const Vector2 aim = AimPoint(object);
  CheckHit(object, aim);
  return aim;
}

std::string TestPlayer::DescribeHit(Vector2 screen) const {
  if (const ui::Graphic* top = test_.world().GetService<ui::EventSystem>().Raycast(screen))
    return "'" + top->gameObject().Path() + "'";
  if (const Collider2D* collider = Physics2D::OverlapPoint(ui::ScreenToWorldPoint(screen).xy()))
    return "world object '" + collider->gameObject().Path() + "'";
  return "nothing";
}

void TestPlayer::CheckHit(const SceneObject& object, Vector2 screen) const {
  const std::string aimed = "'" + object.Path() + "' at " + Point(screen);
  if (!object.activeInHierarchy()) Fail(aimed + " is hidden");
  const Vector2 size = test_.flow()->screenSize();
  if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y)
    Fail(aimed + " is off the " + Point(size) + " screen");

  const ui::Graphic* top = test_.world().GetService<ui::EventSystem>().Raycast(screen);
  if (IsUi(object)) {
    if (top && IsAtOrBelow(&top->gameObject(), object)) return;
    Fail(aimed + " is not what the pointer hits: the topmost hit there is " + DescribeHit(screen));
  }
  if (top) Fail(aimed + " is covered by the UI: the topmost hit there is " + DescribeHit(screen));
  const Collider2D* collider = Physics2D::OverlapPoint(ui::ScreenToWorldPoint(screen).xy());
  if (collider && IsAtOrBelow(&collider->gameObject(), object)) return;
  Fail(aimed + " is not what the pointer hits: the topmost hit there is " + DescribeHit(screen));
}

}  // namespace engine
