#pragma once

namespace engine {

// A button as the game reads it directly: held now, and whether it went down or up since the frame began.
// A press and a release within one frame set both edges and leave the button up.
struct ButtonState {
  bool isPressed = false;
  bool wasPressedThisFrame = false;
  bool wasReleasedThisFrame = false;

  // Returns true when the level changed.
  bool Set(bool pressed) {
    if (pressed == isPressed) return false;
    isPressed = pressed;
    (pressed ? wasPressedThisFrame : wasReleasedThisFrame) = true;
    return true;
  }
  void ClearEdges() { wasPressedThisFrame = wasReleasedThisFrame = false; }
};

}  // namespace engine
