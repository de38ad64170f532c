/*
 * Keeps the state of a pad in two forms: fields the game reads directly, and the controls that
 * bindings match. The constructor adds the controls and keeps their indices; each Feed method then
 * cleans its input, stores it in the fields and passes it on through SetControl. Composite
 * controls such as the dpad vector and the stick directions are derived here from the same input,
 * so one call may set several controls.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputSettings.h"

namespace engine {
namespace {

struct ButtonInfo {
  const char* path;
  std::vector<std::string> aliases;
  std::vector<std::string> usages;
};

// The rows must stay in the order of GamepadButton, since the constructor, FeedButton and
// ButtonName all use the enum value as the row index.
const std::array<ButtonInfo, kGamepadButtonCount>& ButtonInfos() {
  static const std::array<ButtonInfo, kGamepadButtonCount> infos = {{
      {"buttonSouth", {"a", "cross"}, {"PrimaryAction", "Submit"}},
      {"buttonEast", {"b", "circle"}, {"Back", "Cancel"}},
      {"buttonWest", {"x", "square"}, {"SecondaryAction"}},
      {"buttonNorth", {"y", "triangle"}, {}},
      {"leftShoulder", {}, {}},
      {"rightShoulder", {}, {}},
      {"leftStickPress", {}, {}},
      {"rightStickPress", {}, {}},
      {"start", {}, {"Menu"}},
      {"select", {}, {}},
      {"dpad/up", {}, {}},
      {"dpad/down", {}, {}},
      {"dpad/left", {}, {}},
      {"dpad/right", {}, {}},
  }};
  return infos;
}

// Needed before std::clamp, which would let NaN through.
float Finite(float value) {
  return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

Gamepad::Gamepad(std::string name) : InputDevice("Gamepad", {}, std::move(name)) {
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    const ButtonInfo& info = ButtonInfos()[i];
    buttonControls_[i] = AddControl({info.path, info.aliases, info.usages, ControlKind::Button, {}});
  }
  dpadControl_ = AddControl({"dpad", {}, {}, ControlKind::Vector2, {}});
  const char* sides[2] = {"left", "right"};
  for (int side = 0; side < 2; ++side) {
    std::string prefix = sides[side];
    triggerControls_[side] =
        AddControl({prefix + "Trigger", {}, {"SecondaryTrigger"}, ControlKind::Axis, {}});
    stickControls_[side] = AddControl(
        {prefix + "Stick", {}, {side == 0 ? "Primary2DAxis" : "Secondary2DAxis"}, ControlKind::Vector2, {}});
    const char* directions[4] = {"up", "down", "left", "right"};
    for (int d = 0; d < 4; ++d) {
      stickDirectionControls_[side][d] =
          AddControl({prefix + "Stick/" + directions[d], {}, {}, ControlKind::Axis, {}});
    }
  }
}

// Opposite directions cancel out: left and right held together give x = 0.
Vector2 Gamepad::dpad() const {
  auto held = [this](GamepadButton b) { return button(b).isPressed ? 1.0f : 0.0f; };
  return {held(GamepadButton::DpadRight) - held(GamepadButton::DpadLeft),
          held(GamepadButton::DpadUp) - held(GamepadButton::DpadDown)};
}

void Gamepad::FeedButton(GamepadButton which, bool down) {
  if (!CheckConnected("a pad button")) return;
  int index = static_cast<int>(which);
  buttons_[index].Set(down);
  SetControl(buttonControls_[index], InputValue::OfBool(down));
  // Relies on the four dpad buttons being the last values of the enum. buttons_ has to be set by
  // now, because the vector is computed from it.
  if (which >= GamepadButton::DpadUp) UpdateDpadVector();
}

// The name is looked up among all controls of the pad, so "leftStick" is found but is no button
// and ends in the warning. True means only that the name is a button; the other overload may still
// drop the input.
bool Gamepad::FeedButton(std::string_view name, bool down) {
  int control = FindControlIndex(name);
  for (int i = 0; i < kGamepadButtonCount; ++i) {
    if (control >= 0 && buttonControls_[i] == control) {
      FeedButton(static_cast<GamepadButton>(i), down);
      return true;
    }
  }
  Log::Warning("input: the pad has no button \"" + std::string(name) + "\"; ignored");
  return false;
}

void Gamepad::FeedTrigger(GamepadSide side, float value) {
  if (!CheckConnected("a pad trigger")) return;
  int index = static_cast<int>(side);
  value = std::clamp(Finite(value), 0.0f, 1.0f);
  triggers_[index] = value;
  ButtonState& state = triggerButtons_[index];
  // Two thresholds keep a trigger resting near the press point from flickering. With a press point
  // of 0.5 and a ratio of 0.8, it goes down at 0.5 and up only below 0.4.
  const float press = InputSettings::defaultPressPoint;
  if (!state.isPressed && value >= press) state.Set(true);
  if (state.isPressed && value < press * InputSettings::releaseRatio) state.Set(false);
  SetControl(triggerControls_[index], InputValue::OfFloat(value));
}

void Gamepad::FeedStick(GamepadSide side, Vector2 value) {
  if (!CheckConnected("a pad stick")) return;
  int index = static_cast<int>(side);
  // The axes are clamped separately, so a full diagonal of (1, 1) is kept as it is.
  value = {std::clamp(Finite(value.x), -1.0f, 1.0f), std::clamp(Finite(value.y), -1.0f, 1.0f)};
  sticks_[index] = value;
  SetControl(stickControls_[index], InputValue::OfVector2(value));
  // Same order as the constructor's names: up, down, left, right. A stick at (-0.5, 0.25) gives
  // 0.25, 0, 0.5, 0.
  const float directions[4] = {std::max(0.0f, value.y), std::max(0.0f, -value.y), std::max(0.0f, -value.x),
                               std::max(0.0f, value.x)};
  for (int d = 0; d < 4; ++d)
    SetControl(stickDirectionControls_[index][d], InputValue::OfFloat(directions[d]));
}

std::string_view Gamepad::ButtonName(GamepadButton which) {
  return ButtonInfos()[static_cast<int>(which)].path;
}

void Gamepad::UpdateDpadVector() {
  SetControl(dpadControl_, InputValue::OfVector2(dpad()));
}

void Gamepad::ClearFrameEdges() {
  for (auto& b : buttons_) b.ClearEdges();
  for (auto& b : triggerButtons_) b.ClearEdges();
}

// Replacing the states, instead of calling Set(false), leaves no released edge behind.
void Gamepad::ResetState() {
  buttons_ = {};
  triggerButtons_ = {};
  triggers_ = {};
  sticks_ = {};
}

}  // namespace engine
