/*
 * Converts between window pixels and world units with one scale, the world units per pixel,
 * derived from orthographicSize and the screen height. Both conversions measure from the camera's
 * position and the middle of the screen, so each undoes the other. Enabled cameras add themselves
 * to the current world's list, which main() searches.
 */
#include "engine/world2d/Camera.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/ActiveComponents.h"

namespace engine {
namespace {

// A camera of no size would divide by zero; it is treated as showing a sliver.
constexpr float kSmallestSize = 1e-4f;

}  // namespace

int Camera::pixelWidth() const {
  // At least 1, so that neither aspect() nor UnitsPerPixel() divides by zero when the screen
  // reports no size.
  return std::max(1, Screen::width());
}

int Camera::pixelHeight() const {
  return std::max(1, Screen::height());
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector2 Camera::ViewSize() const {
  const float height = 2 * std::max(orthographicSize, kSmallestSize);
  return {height * aspect(), height};
}

float Camera::UnitsPerPixel() const {
  return 2 * std::max(orthographicSize, kSmallestSize) / static_cast<float>(pixelHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 centre = transform().position();
  const float perPixel = UnitsPerPixel();
  // With orthographicSize 5 and a screen 1000 pixels high, a pixel is 0.01 units: a point 100
  // pixels right of the middle lies 1 unit right of the camera.
  return {centre.x + (screen.x - pixelWidth() / 2.0f) * perPixel,
          centre.y + (screen.y - pixelHeight() / 2.0f) * perPixel, centre.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 centre = transform().position();
  const float perPixel = UnitsPerPixel();
  return {(world.x - centre.x) / perPixel + pixelWidth() / 2.0f,
          (world.y - centre.y) / perPixel + pixelHeight() / 2.0f, world.z - centre.z};
}

Camera* Camera::main() {
  Camera* found = nullptr;
  ActiveComponents<Camera>::Of(World::Current()).ForEach([&](Camera& camera) {
    // The walk goes on after a match, so `!found` is what keeps the first one.
    if (!found && camera.gameObject().tag == "MainCamera") found = &camera;
  });
  return found;
}

void Camera::OnEnable() {
  ActiveComponents<Camera>::Of(World::Current()).Add(this);
}

void Camera::OnDisable() {
  ActiveComponents<Camera>::Of(World::Current()).Remove(this);
}

}  // namespace engine
