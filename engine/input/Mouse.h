#pragma once

#include <array>

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };

// The mouse. Positions are in screen pixels with the origin at the bottom left of the window: a backend whose
// window system counts from the top turns y over before feeding it.
class Mouse : public InputDevice {
 public:
  Vector2 position() const { return position_; }
  // The scroll accumulated since the frame began.
  Vector2 scroll() const { return scroll_; }
  const ButtonState& leftButton() const { return buttons_[0]; }
  const ButtonState& rightButton() const { return buttons_[1]; }
  const ButtonState& middleButton() const { return buttons_[2]; }
  const ButtonState& button(MouseButton which) const { return buttons_[static_cast<int>(which)]; }

  void FeedPosition(Vector2 screenPixels);
  void FeedButton(MouseButton which, bool down);
  // Adds to this frame's scroll; the frame's start returns it to zero.
  void FeedScroll(Vector2 delta);

 private:
  friend class InputSystem;
  Mouse();

  void ClearFrameEdges() override;
  void ResetState() override;

  Vector2 position_;
  Vector2 scroll_;
  std::array<ButtonState, 3> buttons_{};
  int positionControl_, scrollControl_;
  std::array<int, 3> buttonControls_{};
};

}  // namespace engine
