#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class RectTransform;

// Conversions between the three spaces a screen is made of. Screen points are pixels with the origin at the
// bottom left. The world is seen through the main camera; under a screen-space canvas world coordinates are
// screen pixels already; a world-space canvas is seen through the UI screen's projection (the main camera in
// the app and in flow tests).

// A world point on the screen through the main camera (without one world units are pixels), and back onto
// the plane at depth z.
Vector2 WorldToScreenPoint(Vector3 world);
Vector3 ScreenToWorldPoint(Vector2 screen, float z = 0);
// The projection for UiScreen::SetWorldToScreen: through whichever camera is the main one at the moment.
std::function<Vector2(Vector3)> MainCameraProjection();

// Where a world point of `object`'s tree shows on the screen, by the canvas the object hangs in (or the main
// camera when it hangs in none).
Vector2 WorldToScreenFor(const SceneObject& object, Vector3 world);
// Where an object stands on the screen: the pivot of a UI rect, the position of a world object.
Vector2 ScreenPointOf(const Transform& transform);

// A point in the rect's own space (its pivot at the origin, in its canvas's units), whatever its anchors, on
// the screen and back. None when the rect is flat on the screen (scaled to nothing).
Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 local);
std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screen);

// Places the rect's pivot at a screen point whatever its anchors, pivot and parents (their scale and turn
// included); its depth stays. False, with a log line, when its parent is flat on the screen.
bool SetScreenPosition(RectTransform& rect, Vector2 screen);

}  // namespace engine::ui
