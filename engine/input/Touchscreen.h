#pragma once

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

// The touchscreen's primary touch: the first finger down, followed until it lifts. Only direct touch devices
// (a screen, not a touch pad) feed it; which those are is the backend's to tell. Positions are in screen
// pixels with the origin at the bottom left, like the mouse's.
class Touchscreen : public InputDevice {
 public:
  const ButtonState& primaryTouchPress() const { return press_; }
  Vector2 primaryTouchPosition() const { return position_; }

  // One call for a finger going down, moving (pressed stays true) or lifting; the position is set before the
  // press so that anything reading the press sees where it happened.
  void FeedPrimaryTouch(bool pressed, Vector2 screenPixels);

 private:
  friend class InputSystem;
  Touchscreen();

  void ClearFrameEdges() override { press_.ClearEdges(); }
  void ResetState() override;

  ButtonState press_;
  Vector2 position_;
  int positionControl_, pressControl_;
};

}  // namespace engine
