/*
 * Keeps the pointer position, three buttons and the scroll of the current frame, and mirrors each
 * fed change into the matching control. Feeds are dropped while CheckConnected fails, and
 * non-finite vectors never reach the stored state.
 */
#include "engine/input/Mouse.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsFinite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

Mouse::Mouse() : InputDevice("Mouse", {"Pointer"}, "Mouse") {
  positionControl_ = AddControl({"position", {}, {"Point"}, ControlKind::Vector2, {}});
  scrollControl_ =
      AddControl({"scroll", {}, {"ScrollHorizontal", "ScrollVertical"}, ControlKind::Vector2, {}});
  // The slots follow the order of MouseButton (Left 0, Right 1, Middle 2), because FeedButton uses
  // the enum value as index.
  buttonControls_[0] = AddControl({"leftButton", {"press"}, {"PrimaryAction"}, ControlKind::Button, {}});
  buttonControls_[1] = AddControl({"rightButton", {}, {"SecondaryAction"}, ControlKind::Button, {}});
  buttonControls_[2] = AddControl({"middleButton", {}, {}, ControlKind::Button, {}});
}

void Mouse::FeedPosition(Vector2 screenPixels) {
  if (!CheckConnected("a mouse position")) return;
  if (!IsFinite(screenPixels)) {
    Log::Warning("input: a mouse position that is not a finite number was ignored");
    return;
  }
  position_ = screenPixels;
  SetControl(positionControl_, InputValue::OfVector2(screenPixels));
}

void Mouse::FeedButton(MouseButton which, bool down) {
  if (!CheckConnected("a mouse button")) return;
  int index = static_cast<int>(which);
  buttons_[index].Set(down);
  SetControl(buttonControls_[index], InputValue::OfBool(down));
}

void Mouse::FeedScroll(Vector2 delta) {
  if (!CheckConnected("a mouse scroll")) return;
  if (!IsFinite(delta)) {
    Log::Warning("input: a mouse scroll that is not a finite number was ignored");
    return;
  }
  scroll_ += delta;
  // The control carries the running sum, not the single step: feeding (0, 1) and then (0, 2) sets
  // it to (0, 1) and then (0, 3).
  SetControl(scrollControl_, InputValue::OfVector2(scroll_));
}

void Mouse::ClearFrameEdges() {
  for (auto& button : buttons_) button.ClearEdges();
  // The control returns to zero along with the field, but a frame that follows no scroll sets
  // nothing.
  if (scroll_ != Vector2{}) {
    scroll_ = {};
    SetControl(scrollControl_, InputValue::OfVector2(scroll_));
  }
}

void Mouse::ResetState() {
  position_ = scroll_ = {};
  buttons_ = {};
}

}  // namespace engine
