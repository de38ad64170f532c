/*
 * Works out where on the screen to aim at an object and checks what a pointer would hit there. UI
 * objects use their rectangle, world objects a point projected through the camera. Hits are looked
 * up in the UI first and among the colliders only when no graphic is there. DescribeHit keeps the
 * same order as CheckHit, so a failure message names what was actually in the way.
 */
#include "engine/backend/headless/PointerAim.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/core/World.h"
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

// Walks up from the hit, so a label inside a button counts as the button, but a panel behind it
// does not. A null hit gives false.
bool IsAtOrBelow(const SceneObject* hit, const SceneObject& object) {
  for (const SceneObject* at = hit; at; at = at->parent()) {
    if (at == &object) return true;
  }
  return false;
}

// Both parts are needed: a rect outside any canvas is handled as a world object.
bool IsUi(const SceneObject& object) {
  return ui::RectTransform::Of(object) && ui::Canvas::RootOf(object);
}

[[noreturn]] void Fail(const std::string& message) {
  throw std::runtime_error("pointer: " + message);
}

// The world point a world object is aimed at: its collider's centre, else its sprite's (sprites are drawn
// centred on their object).
std::optional<Vector3> WorldAim(const SceneObject& object) {
  // The box's offset is local and goes through the object's transform; the circle's WorldCenter is
  // already in world space.
  if (const auto* box = object.GetComponent<BoxCollider2D>())
    return object.transform().TransformPoint(Vector3(box->offset));
  if (const auto* circle = object.GetComponent<CircleCollider2D>()) return Vector3(circle->WorldCenter());
  // A sprite gives a point to aim at, but CheckHit still wants a collider on the object or a
  // descendant there.
  if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->sprite)
    return object.transform().position();
  return std::nullopt;
}

}  // namespace

PointerAim::PointerAim(World& world, std::function<Vector2()> screenSize)
    : world_(world), screenSize_(std::move(screenSize)) {}

Vector2 PointerAim::AimPoint(const SceneObject& object) const {
  if (IsUi(object)) return ui::RectTransform::Of(object)->ScreenRect().center();
  if (const auto world = WorldAim(object)) return ui::WorldToScreenPoint(*world);
  Fail("'" + object.Path() + "' has no screen rectangle (no UI rect under a canvas, no collider, no sprite)");
}

std::string PointerAim::DescribeHit(Vector2 screen) const {
  if (const ui::Graphic* top = world_.GetService<ui::EventSystem>().Raycast(screen))
    return "'" + top->gameObject().Path() + "'";
  if (const Collider2D* collider = Physics2D::OverlapPoint(ui::ScreenToWorldPoint(screen).xy()))
    return "world object '" + collider->gameObject().Path() + "'";
  return "nothing";
}

void PointerAim::CheckHit(const SceneObject& object, Vector2 screen) const {
  const std::string aimed = "'" + object.Path() + "' at " + Point(screen);
  if (!object.activeInHierarchy()) Fail(aimed + " is hidden");
  const Vector2 size = screenSize_();
  // The edges count as on the screen: at a width of 800, x = 800 passes and 800.5 fails.
  if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y)
    Fail(aimed + " is off the " + Point(size) + " screen");

  const ui::Graphic* top = world_.GetService<ui::EventSystem>().Raycast(screen);
  if (IsUi(object)) {
    if (top && IsAtOrBelow(&top->gameObject(), object)) return;
    Fail(aimed + " is not what the pointer hits: the topmost hit there is " + DescribeHit(screen));
  }
  // Any graphic here counts as a cover, even one that belongs to a child of the object.
  if (top) Fail(aimed + " is covered by the UI: the topmost hit there is " + DescribeHit(screen));
  const Collider2D* collider = Physics2D::OverlapPoint(ui::ScreenToWorldPoint(screen).xy());
  if (collider && IsAtOrBelow(&collider->gameObject(), object)) return;
  Fail(aimed + " is not what the pointer hits: the topmost hit there is " + DescribeHit(screen));
}

}  // namespace engine
