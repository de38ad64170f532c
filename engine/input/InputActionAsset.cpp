/*
 * Answers lookups by walking the maps in order and taking the first hit, and passes enabling and
 * disabling down through the maps to their actions. The binding mask and the device list are state
 * shared by all the actions: a setter stores the new value and then has each action re-resolve,
 * while AllowsDevice and IsBindingActive answer from what is stored.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>

#include "engine/input/InputDescriptionParser.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputText.h"

namespace engine {

InputActionAsset::InputActionAsset(InputSystem& system, std::string name)
    : system_(&system), name_(std::move(name)) {}

// The maps are owned through ownedMaps_, so map pointers handed out by the lookups dangle once the
// asset is gone.
InputActionAsset::~InputActionAsset() = default;

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json, InputSystem& system) {
  return InputDescriptionParser::Parse(json, system);
}

std::vector<InputBinding> InputActionAsset::bindings() const {
  std::vector<InputBinding> list;
  for (const InputActionMap* map : maps_)
    list.insert(list.end(), map->bindings().begin(), map->bindings().end());
  return list;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
  for (InputActionMap* map : maps_) {
    if (input_text::EqualsIgnoreCase(map->name(), nameOrId) || input_text::IdEquals(map->id(), nameOrId)) {
      return map;
    }
  }
  if (throwIfNotFound) {
    throw InputLookupError("Cannot find action map \"" + std::string(nameOrId) + "\" in input actions \"" +
                           name_ + "\"");
  }
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  InputAction* found = nullptr;
  size_t slash = nameOrId.find('/');
  if (slash != std::string_view::npos) {
    // The split is at the first slash: "Player/Move/X" looks for "Move/X" in map "Player". The map
    // lookup does not throw here, so a missing map is reported below with the full name.
    if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash))) {
      found = map->FindAction(nameOrId.substr(slash + 1));
    }
  } else {
    // A bare name that occurs in two maps gives the action of the earlier map; the later one needs
    // the "Map/Action" form.
    for (InputActionMap* map : maps_) {
      if ((found = map->FindAction(nameOrId)) != nullptr) break;
    }
  }
  if (found == nullptr && throwIfNotFound) {
    throw InputLookupError("Cannot find action \"" + std::string(nameOrId) + "\" in input actions \"" +
                           name_ + "\"");
  }
  return found;
}

FoundBinding InputActionAsset::FindBinding(const BindingMask& mask) const {
  for (const InputActionMap* map : maps_) {
    FoundBinding found = map->FindBinding(mask);
    if (found.action != nullptr) return found;
  }
  return {};
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
  for (size_t i = 0; i < controlSchemes_.size(); ++i) {
    if (input_text::EqualsIgnoreCase(controlSchemes_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

bool InputActionAsset::Contains(const InputAction& action) const {
  return std::find(actions_.begin(), actions_.end(), &action) != actions_.end();
}

void InputActionAsset::Enable() {
  for (InputActionMap* map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
  for (InputActionMap* map : maps_) map->Disable();
}

bool InputActionAsset::enabled() const {
  return std::any_of(maps_.begin(), maps_.end(), [](const InputActionMap* m) { return m->enabled(); });
}

void InputActionAsset::SetBindingMask(std::optional<BindingMask> mask) {
  // Setting an equal mask must not cancel actions in progress.
  if (mask == bindingMask_) return;
  bindingMask_ = std::move(mask);
  Reresolve();
}

void InputActionAsset::SetDevices(std::optional<std::vector<int>> deviceIds) {
  // The comparison includes order, so going from {1, 2} to {2, 1} counts as a change and
  // re-resolves.
  if (deviceIds == devices_) return;
  devices_ = std::move(deviceIds);
  Reresolve();
}

bool InputActionAsset::AllowsDevice(int deviceId) const {
  // No list admits every device, whereas a list that is set but empty admits none.
  return !devices_ || std::find(devices_->begin(), devices_->end(), deviceId) != devices_->end();
}

bool InputActionAsset::IsBindingActive(const InputBinding& binding) const {
  return !bindingMask_ || bindingMask_->Admits(binding);
}

void InputActionAsset::Reresolve() {
  for (InputAction* action : actions_) action->Reresolve();
}

}  // namespace engine
