/*
 * Keeps a device's controls and turns changes of their values into records for the owning system.
 * AddControl builds the list and returns the index by which SetControl feeds a control. SetControl
 * stores the value at once, so ReadControl sees it immediately, while the actions get the record
 * when the system dispatches it.
 */
#include "engine/input/InputDevice.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

namespace engine {

InputDevice::InputDevice(std::string layout, std::vector<std::string> baseLayouts, std::string name)
    : layout_(std::move(layout)), baseLayouts_(std::move(baseLayouts)), name_(std::move(name)) {}

bool InputDevice::IsOfLayout(std::string_view layout) const {
  if (input_text::EqualsIgnoreCase(layout, layout_)) return true;
  for (const auto& base : baseLayouts_) {
    if (input_text::EqualsIgnoreCase(layout, base)) return true;
  }
  return false;
}

// The first match in the order of adding wins, so an earlier control's alias hides a later
// control's path of the same name.
int InputDevice::FindControlIndex(std::string_view path) const {
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (input_text::EqualsIgnoreCase(controls_[i].path, path)) return static_cast<int>(i);
    for (const auto& alias : controls_[i].aliases) {
      if (input_text::EqualsIgnoreCase(alias, path)) return static_cast<int>(i);
    }
  }
  return -1;
}

InputValue InputDevice::ReadControl(std::string_view path) const {
  int index = FindControlIndex(path);
  // An unknown path gives a default-constructed value, not an error.
  return index < 0 ? InputValue() : controls_[index].value;
}

int InputDevice::AddControl(InputControl control) {
  control.value = control.DefaultValue();
  controls_.push_back(std::move(control));
  return static_cast<int>(controls_.size()) - 1;
}

// `index` is not checked, so it must be a valid one. Without a system the value is still stored,
// but nothing is recorded.
void InputDevice::SetControl(int index, InputValue value) {
  InputControl& control = controls_[index];
  if (control.value == value) return;
  control.value = value;
  if (system_ != nullptr) system_->RecordChange(*this, index, value);
}

// Recording goes through SetControl, so it works only while system_ is still set, and controls
// already at rest add no record.
void InputDevice::RestControls(bool record) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (record) {
      SetControl(static_cast<int>(i), controls_[i].DefaultValue());
    } else {
      controls_[i].value = controls_[i].DefaultValue();
    }
  }
  ResetState();
}

bool InputDevice::CheckConnected(std::string_view what) const {
  if (connected()) return true;
  Log::Warning("input: " + std::string(what) + " fed to the disconnected device \"" + name_ + "\"; ignored");
  return false;
}

}  // namespace engine
