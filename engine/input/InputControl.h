#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine {

enum class ControlKind {
  Button,  // 0 or 1
  Axis,    // 0..1 (a trigger, one direction of a stick)
  Vector2  // a stick, a position, a scroll
};

// One control of a device, named by its path inside the device ("leftButton", "primaryTouch/position",
// "dpad/left"). Aliases are further paths for the same control ("press" for the primary touch's press).
struct InputControl {
  std::string path;
  std::vector<std::string> aliases;
  std::vector<std::string> usages;  // "Submit", "Cancel", "Primary2DAxis", ...
  ControlKind kind = ControlKind::Button;
  InputValue value;

  InputValue DefaultValue() const {
    return kind == ControlKind::Vector2 ? InputValue::OfVector2({}) : InputValue::OfFloat(0);
  }
};

}  // namespace engine
