#include "engine/ui/UiSpaces.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/world2d/Camera.h"

namespace engine::ui {
namespace {

// The screen map of a 2D space (points p of `space`, or of the world without one, at depth z) is affine for
// every projection in use; its inverse comes from the images of a point and the two unit steps from it. The
// steps are small beside screen coordinates, so a second pass from the first answer removes what rounding
// left.
template <typename ToScreen>
std::optional<Vector2> SolveAffine(const ToScreen& toScreen, Vector2 screen) {
  Vector2 solution;
  for (int pass = 0; pass < 2; ++pass) {
    const Vector2 origin = toScreen(solution);
    const Vector2 across = toScreen(solution + Vector2{1, 0}) - origin;
    const Vector2 up = toScreen(solution + Vector2{0, 1}) - origin;
    const float determinant = across.x * up.y - across.y * up.x;
    if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
    const Vector2 d = screen - origin;
    solution +=
        Vector2{(d.x * up.y - d.y * up.x) / determinant, (across.x * d.y - across.y * d.x) / determinant};
  }
  return solution;
}

// Points of `space` (or of the world when null) at depth z, as `viewer` sees them on the screen.
auto SpaceToScreen(const SceneObject& viewer, const Transform* space, float z) {
  return [&viewer, space, z](Vector2 p) {
    const Vector3 local{p.x, p.y, z};
    return WorldToScreenFor(viewer, space ? space->TransformPoint(local) : local);
  };
}

}  // namespace

Vector2 WorldToScreenPoint(Vector3 world) {
  const Camera* camera = World::HasCurrent() ? Camera::main() : nullptr;
  return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

Vector3 ScreenToWorldPoint(Vector2 screen, float z) {
  const Camera* camera = World::HasCurrent() ? Camera::main() : nullptr;
  if (!camera) return {screen.x, screen.y, z};
  Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = z;
  return world;
}

std::function<Vector2(Vector3)> MainCameraProjection() {
  return [](Vector3 world) { return WorldToScreenPoint(world); };
}

Vector2 WorldToScreenFor(const SceneObject& object, Vector3 world) {
  const Canvas* canvas = Canvas::RootOf(object);
  if (!canvas) return WorldToScreenPoint(world);
  if (canvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay) return world.xy();
  const UiScreen* screen = World::HasCurrent() ? World::Current().FindService<UiScreen>() : nullptr;
  return screen ? screen->WorldToScreen(world) : WorldToScreenPoint(world);
}

Vector2 ScreenPointOf(const Transform& transform) {
  return WorldToScreenFor(transform.gameObject(), transform.position());
}

Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 local) {
  return SpaceToScreen(rect.gameObject(), &rect.transform(), 0)(local);
}

std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screen) {
  return SolveAffine(SpaceToScreen(rect.gameObject(), &rect.transform(), 0), screen);
}

bool SetScreenPosition(RectTransform& rect, Vector2 screen) {
  Transform& transform = rect.transform();
  const float z = transform.localPosition.z;
  const auto local = SolveAffine(SpaceToScreen(rect.gameObject(), transform.parent(), z), screen);
  if (!local) {
    Log::Warning("SetScreenPosition: the parent of '" + rect.gameObject().Path() +
                 "' is flat on the screen; it stays where it is");
    return false;
  }
  transform.localPosition.x = local->x;
  transform.localPosition.y = local->y;
  return true;
}

}  // namespace engine::ui
