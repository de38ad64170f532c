#pragma once

#include <array>
#include <string_view>

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

enum class GamepadButton {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  LeftStickPress,
  RightStickPress,
  Start,
  Select,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};
inline constexpr int kGamepadButtonCount = 14;

enum class GamepadSide { Left, Right };

// A game pad, plugged in and out through InputSystem::ConnectGamepad / DisconnectGamepad. Buttons are named
// as in control paths ("buttonSouth", "leftShoulder", "dpad/left"; "a", "b", "x", "y" also name the face
// buttons). Triggers are analog 0..1 and count as pressed from the press point on; sticks are -1..1 on each
// axis.
class Gamepad : public InputDevice {
 public:
  const ButtonState& button(GamepadButton which) const { return buttons_[static_cast<int>(which)]; }
  float trigger(GamepadSide side) const { return triggers_[static_cast<int>(side)]; }
  const ButtonState& triggerButton(GamepadSide side) const { return triggerButtons_[static_cast<int>(side)]; }
  Vector2 stick(GamepadSide side) const { return sticks_[static_cast<int>(side)]; }
  Vector2 dpad() const;

  void FeedButton(GamepadButton which, bool down);
  // False (and a log line) for a name that is not a button of the pad.
  bool FeedButton(std::string_view name, bool down);
  void FeedTrigger(GamepadSide side, float value);
  void FeedStick(GamepadSide side, Vector2 value);

  static std::string_view ButtonName(GamepadButton which);

 private:
  friend class InputSystem;
  explicit Gamepad(std::string name);

  void ClearFrameEdges() override;
  void ResetState() override;
  void UpdateDpadVector();

  std::array<ButtonState, kGamepadButtonCount> buttons_{};
  std::array<int, kGamepadButtonCount> buttonControls_{};
  std::array<float, 2> triggers_{};
  std::array<ButtonState, 2> triggerButtons_{};
  std::array<int, 2> triggerControls_{};
  std::array<Vector2, 2> sticks_{};
  std::array<int, 2> stickControls_{};
  // up, down, left, right of each stick as axes, for paths such as "<Gamepad>/leftStick/up"
  std::array<std::array<int, 4>, 2> stickDirectionControls_{};
  int dpadControl_ = -1;
};

}  // namespace engine
