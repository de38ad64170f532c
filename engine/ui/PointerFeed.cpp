#include "engine/ui/PointerFeed.h"

#include <memory>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace engine::ui {

PointerState PointerFeed::Next(const InputSystem& input) {
  const ButtonState& touch = input.touchscreen().primaryTouchPress();
  if (touch.isPressed || touch.wasPressedThisFrame || touch.wasReleasedThisFrame) {
    return PointerState{input.touchscreen().primaryTouchPosition(),
                        true,
                        touch.wasPressedThisFrame,
                        touch.wasReleasedThisFrame,
                        true,
                        {}};
  }
  std::vector<ButtonState> buttons{input.mouse().leftButton()};
  for (const auto& pad : input.gamepads()) buttons.push_back(pad->button(GamepadButton::South));
  bool held = false, wentDown = false, wentUp = false;
  for (const ButtonState& button : buttons) {
    held = held || button.isPressed;
    wentDown = wentDown || button.wasPressedThisFrame;
    wentUp = wentUp || button.wasReleasedThisFrame;
  }
  // One press for all of them: a second button going down while one is held is no new press, and the press
  // ends when the last of them is let go.
  const bool pressed = !held_ && wentDown;
  const bool released = (held_ || pressed) && !held && wentUp;
  held_ = held;
  return PointerState{input.mouse().position(), true, pressed, released, false, input.mouse().scroll()};
}

void PointerFeed::Install(EventSystem& events, const InputSystem& input) {
  events.SetPointerSource([feed = std::make_shared<PointerFeed>(), &input] { return feed->Next(input); });
}

}  // namespace engine::ui
