/*
 * Turns control changes into started, performed and canceled events for one action.
 * OnControlChanged matches the control to the action's bindings, records its value in controls_
 * and hands the affected sources, plain controls or composites, to the rule for the action's type.
 * The rules set value_ and phase_ before they call Raise, because a handler may disable or even
 * destroy the action; once Raise returns false, no member may be touched. Seed can fill controls_
 * with what is already held, and RunInitialStateCheck turns that into events.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

namespace engine {
namespace {

std::string ControlName(const InputDevice& device, const InputControl& control) {
  return "<" + device.layout() + ">/" + control.path;
}

const char* PhaseName(InputActionPhase phase) {
  switch (phase) {
    case InputActionPhase::Started:
      return "started";
    case InputActionPhase::Performed:
      return "performed";
    case InputActionPhase::Canceled:
      return "canceled";
    default:
      return "event";
  }
}

}  // namespace

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, std::string interactions,
                         InputInteraction interaction, bool initialStateCheck)
    : map_(&map),
      name_(std::move(name)),
      id_(std::move(id)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      interactions_(std::move(interactions)),
      interaction_(interaction),
      initialStateCheck_(initialStateCheck) {}

// Clearing the flag tells a Raise that is still running further up the stack that the action is
// gone.
InputAction::~InputAction() {
  *alive_ = false;
  if (enabled()) system().Unregister(*this);
}

std::string InputAction::fullName() const {
  return map_->name() + "/" + name_;
}

std::vector<InputBinding> InputAction::bindings() const {
  std::vector<InputBinding> list;
  for (int index : bindingIndices_) list.push_back(map_->bindings()[index]);
  return list;
}

// The index counts within this action's bindings and is translated to the map's list; an index out
// of range throws std::out_of_range.
const InputBinding& InputAction::binding(std::size_t index) const {
  return map_->bindings().at(bindingIndices_.at(index));
}

InputActionAsset& InputAction::asset() const {
  return map_->asset();
}
InputSystem& InputAction::system() const {
  return asset().system();
}

void InputAction::Enable() {
  if (enabled()) return;
  phase_ = InputActionPhase::Waiting;
  Seed();
  system().Register(*this, initialStateCheck_);
}

// The action is already unregistered, at rest and Disabled when canceled is raised, so handlers
// see its final state. The event comes last because a handler may destroy the action.
void InputAction::Disable() {
  if (!enabled()) return;
  const bool wasInProgress = inProgress();
  system().Unregister(*this);
  ClearState();
  phase_ = InputActionPhase::Disabled;
  if (wasInProgress) Raise(canceled, InputActionPhase::Canceled, {"", -1, system().time()});
}

// Forgets all input without raising canceled, unlike Disable and Reresolve.
void InputAction::DropState() {
  ClearState();
  if (enabled()) phase_ = InputActionPhase::Waiting;
}

// Stored entries hold binding positions worked out by an earlier Match, so they are dropped and
// matched afresh. An action in progress is canceled first.
void InputAction::Reresolve() {
  if (!enabled()) return;
  const bool wasInProgress = inProgress();
  ClearState();
  phase_ = InputActionPhase::Waiting;
  if (wasInProgress && !Raise(canceled, InputActionPhase::Canceled, {"", -1, system().time()})) return;
  // A handler of canceled may have fed new input and moved the action on; seeding now would
  // overwrite that state.
  if (phase_ != InputActionPhase::Waiting) return;
  Seed();
  if (initialStateCheck_) system().Register(*this, true);
}

void InputAction::ClearState() {
  controls_.clear();
  compositeValues_.clear();
  pressed_.clear();
  value_ = RestValue();
}

// Only actions that check the initial state take in what is held when they are enabled; the others see a
// control only once it changes, so a button held across the enable does not perform until pressed again.
void InputAction::Seed() {
  if (!initialStateCheck_) return;
  for (const InputDevice* device : system().devices()) {
    if (!asset().AllowsDevice(device->deviceId())) continue;
    for (size_t i = 0; i < device->controls().size(); ++i) {
      const InputControl& control = device->controls()[i];
      // controls_ holds only controls away from their default value, here as in OnControlChanged.
      // AnyActuated and SourceValue depend on that.
      if (control.value.IsDefault()) continue;
      BoundControl bound = Match(*device, control);
      if (bound.plainPosition < 0 && bound.parts.empty()) continue;
      bound.value = control.value;
      controls_[{device->deviceId(), static_cast<int>(i)}] = std::move(bound);
    }
  }
}

// Finds what a control does for this action: the first plain binding that fits, and every
// composite part that fits. Positions count within bindingIndices_, not within the map. Parts
// belong to the composite listed before them, so for plain, composite, up, down, a control bound
// to down gives the pair of position 1 and down's partIndex.
InputAction::BoundControl InputAction::Match(const InputDevice& device, const InputControl& control) const {
  BoundControl bound;
  int composite = -1;
  for (size_t position = 0; position < bindingIndices_.size(); ++position) {
    const InputBinding& b = map_->bindings()[bindingIndices_[position]];
    if (b.isComposite) {
      composite = static_cast<int>(position);
      continue;
    }
    // A plain binding closes the composite before it. This comes before the active check, so a
    // binding that is filtered out closes it too.
    if (!b.isPartOfComposite) composite = -1;
    if (!asset().IsBindingActive(b) || !b.controlPath.Matches(device, control)) continue;
    if (b.isPartOfComposite) {
      if (composite >= 0) bound.parts.emplace_back(composite, b.partIndex);
    } else if (bound.plainPosition < 0) {
      bound.plainPosition = static_cast<int>(position);
    }
  }
  return bound;
}

std::vector<int> InputAction::CompositePositions() const {
  std::vector<int> positions;
  for (size_t position = 0; position < bindingIndices_.size(); ++position) {
    if (map_->bindings()[bindingIndices_[position]].isComposite)
      positions.push_back(static_cast<int>(position));
  }
  return positions;
}

// Recomputes a composite from the controls held now. Where several controls feed one part the
// strongest counts: 0.3 and 0.8 give 0.8. For parts read as buttons, a press point of 0.5 turns
// 0.8 into 1 and 0.3 into 0. The position must be that of a composite binding.
InputValue InputAction::CompositeValue(int position) const {
  const InputComposite& composite = *binding(position).composite;
  std::array<float, InputComposite::kMaxParts> parts{};
  for (const auto& [key, bound] : controls_) {
    for (const auto& [compositePosition, part] : bound.parts) {
      if (compositePosition != position || part < 0) continue;
      float actuation = bound.value.Magnitude();
      if (composite.ReadsPartsAsButtons()) actuation = actuation >= interaction_.pressPoint ? 1.0f : 0.0f;
      parts[part] = std::max(parts[part], actuation);
    }
  }
  return composite.Combine(parts);
}

InputValue InputAction::SourceValue(const Source& source) const {
  if (source.composite >= 0) return CompositeValue(source.composite);
  auto it = controls_.find({source.deviceId, source.control});
  // A control that went back to its default has been erased, so a missing entry reads as the
  // default value.
  return it == controls_.end() ? InputValue() : it->second.value;
}

// The value reported while nothing drives the action. It is typed where the type is known, so a
// Vector2 action rests at (0, 0).
InputValue InputAction::RestValue() const {
  if (type_ == InputActionType::Button) return InputValue::OfFloat(0);
  if (input_text::EqualsIgnoreCase(expectedControlType_, "Vector2")) return InputValue::OfVector2({});
  for (const char* scalar : {"Button", "Axis", "Analog"}) {
    if (input_text::EqualsIgnoreCase(expectedControlType_, scalar)) return InputValue::OfFloat(0);
  }
  return InputValue();
}

// The value of the most actuated source; on a tie the one bound first.
InputValue InputAction::DrivingValue() const {
  InputValue best;
  float bestMagnitude = 0;
  int bestPosition = 0;
  auto consider = [&](const InputValue& value, int position) {
    float magnitude = value.Magnitude();
    // Plain and composite bindings share one numbering, so the tie rule works across both: at
    // magnitude 1 each, position 0 beats position 2.
    if (magnitude > bestMagnitude ||
        (magnitude == bestMagnitude && magnitude > 0 && position < bestPosition)) {
      best = value;
      bestMagnitude = magnitude;
      bestPosition = position;
    }
  };
  for (const auto& [key, bound] : controls_) {
    if (bound.plainPosition >= 0) consider(bound.value, bound.plainPosition);
  }
  for (const auto& [position, value] : compositeValues_) consider(value, position);
  return bestMagnitude > 0 ? best : RestValue();
}

bool InputAction::AnyActuated() const {
  for (const auto& [key, bound] : controls_) {
    // No look at the value is needed, because a control at its default has no entry.
    if (bound.plainPosition >= 0) return true;
  }
  for (const auto& [position, value] : compositeValues_) {
    if (!value.IsDefault()) return true;
  }
  return false;
}

float InputAction::PressedMagnitude() const {
  float magnitude = 0;
  for (const Source& source : pressed_) magnitude = std::max(magnitude, SourceValue(source).Magnitude());
  return magnitude;
}

// A source goes down at the press point and up only below press point times release ratio. With
// 0.5 and 0.8, an actuation of 0.45 keeps a pressed source pressed and an unpressed one unpressed.
void InputAction::UpdatePressed(const Source& source) {
  const float actuation = SourceValue(source).Magnitude();
  const float pressPoint = interaction_.pressPoint;
  if (!pressed_.contains(source)) {
    if (actuation >= pressPoint) pressed_.insert(source);
  } else if (actuation < pressPoint * InputSettings::releaseRatio) {
    pressed_.erase(source);
  }
}

void InputAction::OnControlChanged(const InputDevice& device, int controlIndex, const InputValue& value,
                                   double time) {
  if (!enabled() || !asset().AllowsDevice(device.deviceId())) return;
  const InputControl& control = device.controls()[controlIndex];
  BoundControl bound = Match(device, control);
  if (bound.plainPosition < 0 && bound.parts.empty()) return;

  // Collected before bound is moved into controls_. A control that feeds two parts of one
  // composite lists that composite once, so it is handled once per change.
  std::vector<Source> affected;
  if (bound.plainPosition >= 0) affected.push_back({device.deviceId(), controlIndex, -1});
  for (const auto& [composite, part] : bound.parts) {
    Source source{-1, -1, composite};
    if (std::find(affected.begin(), affected.end(), source) == affected.end()) affected.push_back(source);
  }
  const ControlKey key{device.deviceId(), controlIndex};
  // controls_ must be up to date before the rules below run, since they read source values back
  // from it.
  if (value.IsDefault()) {
    controls_.erase(key);
  } else {
    bound.value = value;
    controls_[key] = std::move(bound);
  }

  const Cause cause{ControlName(device, control), device.deviceId(), time};
  switch (type_) {
    case InputActionType::Button:
      ApplyButton(affected, cause);
      break;
    case InputActionType::Value:
      ApplyValue(affected, cause);
      break;
    case InputActionType::PassThrough:
      ApplyPassThrough(affected, value, cause);
      break;
  }
}

void InputAction::RunInitialStateCheck(double time) {
  // Does nothing once the action has left Waiting, so a press that is already under way is not
  // started twice.
  if (phase_ != InputActionPhase::Waiting) return;
  std::vector<Source> all;
  for (const auto& [key, bound] : controls_) {
    if (bound.plainPosition >= 0) all.push_back({key.first, key.second, -1});
  }
  for (int position : CompositePositions()) all.push_back({-1, -1, position});
  const Cause cause{"", -1, time};
  switch (type_) {
    case InputActionType::Button:
      ApplyButton(all, cause);
      break;
    case InputActionType::Value:
      ApplyValue(all, cause);
      break;
    case InputActionType::PassThrough:
      for (const Source& source : all) {
        // Stored so that AnyActuated counts it and ApplyPassThrough can later tell whether the
        // composite changed.
        if (source.composite >= 0) compositeValues_[source.composite] = CompositeValue(source.composite);
        InputValue value = SourceValue(source);
        if (value.IsDefault()) continue;
        value_ = value;
        phase_ = InputActionPhase::Performed;
        if (!Raise(performed, InputActionPhase::Performed, cause)) return;
      }
      break;
  }
}

// Completes a hold when called with a late enough time: started at 10.0 with a hold time of 0.5,
// it does nothing at 10.3 and performs at 10.6. The event names the control that began the press
// but carries the current time.
void InputAction::CheckHoldTimeout(double time) {
  if (!interaction_.hold || phase_ != InputActionPhase::Started) return;
  if (time - holdStart_ < interaction_.holdTime) return;
  phase_ = InputActionPhase::Performed;
  Cause cause = holdCause_;
  cause.time = time;
  Raise(performed, InputActionPhase::Performed, cause);
}

// All sources act as one button. The first to go down begins the press and the last to go up
// cancels it; pressing or releasing a second one in between raises nothing.
void InputAction::ApplyButton(const std::vector<Source>& affected, const Cause& cause) {
  const bool wasPressed = !pressed_.empty();
  for (const Source& source : affected) UpdatePressed(source);
  const bool isPressed = !pressed_.empty();
  if (!wasPressed && isPressed && phase_ == InputActionPhase::Waiting) {
    BeginPress(cause);
  } else if (wasPressed && !isPressed && inProgress()) {
    Cancel(cause);
  }
}

void InputAction::BeginPress(const Cause& cause) {
  value_ = InputValue::OfFloat(PressedMagnitude());
  phase_ = InputActionPhase::Started;
  // phase_ may be read only when Raise returned true. A changed phase means the started handler
  // already ended or advanced the press.
  if (!Raise(started, InputActionPhase::Started, cause) || phase_ != InputActionPhase::Started) return;
  if (interaction_.hold) {
    holdStart_ = cause.time;
    holdCause_ = cause;
    // The press stays Started until CheckHoldTimeout completes it or a release cancels it. A hold
    // time of zero performs at once.
    if (interaction_.holdTime > 0) return;
  }
  phase_ = InputActionPhase::Performed;
  Raise(performed, InputActionPhase::Performed, cause);
}

// State is put to rest before the event, so handlers read the rest value and a new press can begin
// from Waiting.
void InputAction::Cancel(const Cause& cause) {
  phase_ = InputActionPhase::Waiting;
  value_ = RestValue();
  Raise(canceled, InputActionPhase::Canceled, cause);
}

void InputAction::ApplyValue(const std::vector<Source>& affected, const Cause& cause) {
  // DrivingValue reads composites from compositeValues_, so the affected ones are refreshed first.
  for (const Source& source : affected) {
    if (source.composite >= 0) compositeValues_[source.composite] = CompositeValue(source.composite);
  }
  const InputValue value = DrivingValue();
  if (value.IsDefault()) {
    if (inProgress()) Cancel(cause);
    return;
  }
  // A stick moving from rest to (0.5, 0) raises started and performed, then (0.7, 0) raises
  // performed, and the return to (0, 0) raises canceled. A repeated value raises nothing.
  if (phase_ == InputActionPhase::Waiting) {
    value_ = value;
    phase_ = InputActionPhase::Started;
    if (!Raise(started, InputActionPhase::Started, cause) || phase_ != InputActionPhase::Started) return;
    phase_ = InputActionPhase::Performed;
    Raise(performed, InputActionPhase::Performed, cause);
  } else if (phase_ == InputActionPhase::Performed && !(value == value_)) {
    value_ = value;
    Raise(performed, InputActionPhase::Performed, cause);
  }
}

// Reports each affected source by itself instead of picking the strongest. A plain control raises
// performed on every change, including its return to rest, and canceled is not raised here.
void InputAction::ApplyPassThrough(const std::vector<Source>& affected, const InputValue& controlValue,
                                   const Cause& cause) {
  for (const Source& source : affected) {
    InputValue value = controlValue;
    if (source.composite >= 0) {
      value = CompositeValue(source.composite);
      auto it = compositeValues_.find(source.composite);
      // A second control on a part that is already fully held leaves the combined value the same,
      // so no event follows.
      if (it != compositeValues_.end() && it->second == value) continue;
      compositeValues_[source.composite] = value;
    }
    value_ = value;
    phase_ = AnyActuated() ? InputActionPhase::Performed : InputActionPhase::Waiting;
    if (!Raise(performed, InputActionPhase::Performed, cause)) return;
  }
}

// Tells the caller whether it may go on: false when a handler destroyed or disabled the action.
// The local copy of alive_ outlives the action, and it is tested first because enabled() needs a
// living object.
bool InputAction::Raise(InputActionEvent& event, InputActionPhase phase, const Cause& cause) {
  std::shared_ptr<bool> alive = alive_;
  const InputActionContext context(*this, phase, value_, cause.control, cause.deviceId, cause.time);
  event.Invoke(fullName() + " " + PhaseName(phase), context);
  return *alive && enabled();
}

}  // namespace engine
