#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ButtonState.h"
#include "engine/input/InputDevice.h"

namespace engine {

// The keyboard: keys by name, as in control paths ("a", "1", "space", "enter", "leftShift", "upArrow"),
// matched without regard to case.
class Keyboard : public InputDevice {
 public:
  // A released key for a name the keyboard does not have.
  ButtonState key(std::string_view name) const;
  // False (and a log line) for a name the keyboard does not have.
  bool FeedKey(std::string_view name, bool down);

  static const std::vector<std::string>& KeyNames();

 private:
  friend class InputSystem;
  Keyboard();

  void ClearFrameEdges() override;
  void ResetState() override;

  std::vector<ButtonState> keys_;  // by control index: every control of the keyboard is a key
};

}  // namespace engine
