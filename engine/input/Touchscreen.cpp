/*
 * Tracks one touch as a position and a press, each stored in a field and mirrored into a control
 * by a single feed call.
 */
#include "engine/input/Touchscreen.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Touchscreen::Touchscreen() : InputDevice("Touchscreen", {"Pointer"}, "Touchscreen") {
  positionControl_ = AddControl(
      {"primaryTouch/position", {"position", "touch0/position"}, {"Point"}, ControlKind::Vector2, {}});
  pressControl_ = AddControl(
      {"primaryTouch/press", {"press", "touch0/press"}, {"PrimaryAction"}, ControlKind::Button, {}});
}

void Touchscreen::FeedPrimaryTouch(bool pressed, Vector2 screenPixels) {
  if (!CheckConnected("a touch")) return;
  if (std::isfinite(screenPixels.x) && std::isfinite(screenPixels.y)) {
    position_ = screenPixels;
    SetControl(positionControl_, InputValue::OfVector2(screenPixels));
  } else {
    Log::Warning("input: a touch position that is not a finite number was ignored");
  }
  // Applied even when the position was rejected, so a lift with bad coordinates still releases the
  // press; position_ then keeps its previous value.
  press_.Set(pressed);
  SetControl(pressControl_, InputValue::OfBool(pressed));
}

void Touchscreen::ResetState() {
  press_ = {};
  position_ = {};
}

}  // namespace engine
