#pragma once

#include <string>

#include "engine/input/InputValue.h"

namespace engine {

class InputAction;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// What a started, performed or canceled handler receives. Valid for the duration of the call.
class InputActionContext {
 public:
  InputActionContext(const InputAction& action, InputActionPhase phase, InputValue value, std::string control,
                     int deviceId, double time)
      : action_(&action),
        phase_(phase),
        value_(value),
        control_(std::move(control)),
        deviceId_(deviceId),
        time_(time) {}

  const InputAction& action() const { return *action_; }
  InputActionPhase phase() const { return phase_; }
  bool started() const { return phase_ == InputActionPhase::Started; }
  bool performed() const { return phase_ == InputActionPhase::Performed; }
  bool canceled() const { return phase_ == InputActionPhase::Canceled; }

  const InputValue& value() const { return value_; }
  // float, Vector2 or bool; a float read from a vector (or the reverse) throws std::logic_error.
  template <typename T>
  T ReadValue() const {
    return value_.As<T>();
  }
  bool ReadValueAsButton() const { return value_.AsBool(); }

  // The control that caused the event, as "<Layout>/path"; empty when none did (an action being disabled).
  const std::string& control() const { return control_; }
  int deviceId() const { return deviceId_; }
  double time() const { return time_; }

 private:
  const InputAction* action_;
  InputActionPhase phase_;
  InputValue value_;
  std::string control_;
  int deviceId_;
  double time_;
};

}  // namespace engine
