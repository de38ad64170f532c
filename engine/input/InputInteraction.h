#pragma once

#include <string_view>

#include "engine/input/InputSettings.h"

namespace engine {

// The interaction of an action: none (a button performs at once), or "Hold": started at the press, performed
// once the press has lasted `holdTime`, canceled at the release. "Hold(duration=0.8,pressPoint=0.6)" sets
// both.
struct InputInteraction {
  bool hold = false;
  double holdTime = InputSettings::defaultHoldTime;
  float pressPoint = InputSettings::defaultPressPoint;

  // "" or "Hold(...)". Throws std::invalid_argument for anything else.
  static InputInteraction Parse(std::string_view text);
};

}  // namespace engine
