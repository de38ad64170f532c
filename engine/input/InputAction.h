#pragma once

#include <compare>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputActionContext.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputInteraction.h"

namespace engine {

class InputActionAsset;
class InputActionMap;
class InputDevice;
class InputSystem;
struct InputControl;

// Button: started and performed when the first of its bound controls is pressed (from the press point on,
//   analog controls included), canceled when the last of them is released; further presses while one is held
//   raise nothing. With the "Hold" interaction the performed waits until the press has lasted the hold time.
// Value: started and performed when a bound control leaves its rest value, performed on every change of the
//   value after that, canceled when it rests again. With several bound controls the most actuated one counts.
// PassThrough: performed on every change of any bound control, rest values included.
// Disabling an action that is started or performed cancels it.
enum class InputActionType { Value, Button, PassThrough };

using InputActionEvent = InputEvent<const InputActionContext&>;

class InputAction {
 public:
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionType type() const { return type_; }
  const std::string& expectedControlType() const { return expectedControlType_; }
  const std::string& interactions() const { return interactions_; }
  bool initialStateCheck() const { return initialStateCheck_; }
  InputActionMap& actionMap() const { return *map_; }
  // "Player/Move"
  std::string fullName() const;

  // The action's bindings in the description's order, composites followed by their parts.
  std::vector<InputBinding> bindings() const;
  std::size_t bindingCount() const { return bindingIndices_.size(); }
  const InputBinding& binding(std::size_t index) const;

  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  InputActionPhase phase() const { return phase_; }
  bool inProgress() const {
    return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  }
  void Enable();
  void Disable();

  // The value of the last event while the action is in progress, the rest value otherwise.
  InputValue ReadValue() const { return value_; }
  template <typename T>
  T ReadValue() const {
    return value_.As<T>();
  }

  InputActionEvent started;
  InputActionEvent performed;
  InputActionEvent canceled;

 private:
  friend class InputActionAsset;
  friend class InputDescriptionParser;
  friend class InputSystem;

  using ControlKey = std::pair<int, int>;  // device id, control index
  struct BoundControl {
    InputValue value;
    int plainPosition = -1;                  // the first plain binding that matches it, or -1
    std::vector<std::pair<int, int>> parts;  // (position of the composite, part index) it feeds
  };
  // A source is one bound control or one composite; each is pressed or not by itself.
  struct Source {
    int deviceId = -1;
    int control = -1;
    int composite = -1;
    auto operator<=>(const Source&) const = default;
  };
  struct Cause {
    std::string control;
    int deviceId = -1;
    double time = 0;
  };

  InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
              std::string expectedControlType, std::string interactions, InputInteraction interaction,
              bool initialStateCheck);

  InputActionAsset& asset() const;
  InputSystem& system() const;

  // Called by the system.
  void OnControlChanged(const InputDevice& device, int controlIndex, const InputValue& value, double time);
  void RunInitialStateCheck(double time);
  void CheckHoldTimeout(double time);
  void DropState();
  // Called by the asset when its binding mask or device list changes: what is in progress is canceled and
  // the bindings are looked at afresh.
  void Reresolve();

  BoundControl Match(const InputDevice& device, const InputControl& control) const;
  void Seed();
  void ClearState();
  std::vector<int> CompositePositions() const;
  InputValue CompositeValue(int position) const;
  InputValue SourceValue(const Source& source) const;
  InputValue RestValue() const;
  InputValue DrivingValue() const;
  bool AnyActuated() const;
  float PressedMagnitude() const;
  void UpdatePressed(const Source& source);

  void ApplyButton(const std::vector<Source>& affected, const Cause& cause);
  void ApplyValue(const std::vector<Source>& affected, const Cause& cause);
  void ApplyPassThrough(const std::vector<Source>& affected, const InputValue& controlValue,
                        const Cause& cause);
  void BeginPress(const Cause& cause);
  void Cancel(const Cause& cause);
  // Raises the event; false when a handler destroyed or disabled the action.
  bool Raise(InputActionEvent& event, InputActionPhase phase, const Cause& cause);

  InputActionMap* map_;
  std::string name_;
  std::string id_;
  InputActionType type_;
  std::string expectedControlType_;
  std::string interactions_;
  InputInteraction interaction_;
  bool initialStateCheck_;
  std::vector<int> bindingIndices_;  // into the map's bindings

  InputActionPhase phase_ = InputActionPhase::Disabled;
  InputValue value_;
  std::map<ControlKey, BoundControl> controls_;  // bound controls away from rest
  std::map<int, InputValue> compositeValues_;
  std::set<Source> pressed_;
  double holdStart_ = 0;
  Cause holdCause_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
