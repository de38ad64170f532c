#pragma once

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// What the pointer does this frame, as the input layer, the backend or a test reports it.
// Positions are screen pixels with the origin at the bottom left.
struct PointerState {
  Vector2 position;
  // A pointer is on the screen: a mouse always is; a touch only from its press to its release frame.
  bool present = true;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  // The pointer is a touch: its end also takes it off the screen, so whatever it hovered is left.
  bool touch = false;
  // Mouse-wheel movement this frame (x to the right, y away from the player); scroll views take it.
  Vector2 scrollDelta;
};

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

const char* PointerEventName(PointerEventType type);

struct PointerEventData {
  Vector2 position;       // screen pixels
  Vector2 pressPosition;  // where the current press began
  Vector2 delta;          // movement since the last frame
  Vector2 scrollDelta;    // mouse-wheel movement this frame
  bool touch = false;
  SceneObject* hit = nullptr;  // the topmost ray-cast target under the pointer, if any
};

// Implemented by components that take pointer events. The event system asks each component of an object
// whether it takes an event; only active and enabled components are asked.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPointerEvent(PointerEventType type) const = 0;
  virtual void OnPointerEvent(PointerEventType type, const PointerEventData& data) = 0;
  // A drag normally begins once the pointer has moved past the event system's threshold; a slider
  // follows the pointer from its first movement.
  virtual bool DragsWithoutThreshold() const { return false; }
};

}  // namespace engine::ui
