#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;
struct InputControl;

// A binding's control path: "<Mouse>/leftButton", "<Touchscreen>/touch*/position", "<Gamepad>/dpad/left",
// "*/{Submit}" (any device's control with that usage), "<XRController>/{Primary2DAxis}". Layouts, names and
// usages are matched without regard to case; '*' in a name matches any run of characters. A path naming a
// layout no device has simply matches nothing.
class ControlPath {
 public:
  ControlPath() = default;
  // Throws std::invalid_argument naming what is wrong. An empty text is an empty path that matches nothing.
  static ControlPath Parse(std::string_view text);

  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  bool Matches(const InputDevice& device, const InputControl& control) const;

 private:
  std::string text_;
  std::string layout_;  // empty for any device
  std::string usage_;   // set for "{Usage}" paths
  std::vector<std::string> components_;
};

}  // namespace engine
