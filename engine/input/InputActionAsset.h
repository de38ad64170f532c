#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/BindingMask.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Action maps and control schemes built from a JSON description:
//
// {"version": 1, "name": "...",
//  "maps": [{"name": "...", "id": "...",
//            "actions": [{"name", "type" ("Button" | "Value" | "PassThrough"), "id", "expectedControlType",
//                         "processors", "interactions" ("" | "Hold" | "Hold(duration=..,pressPoint=..)"),
//                         "initialStateCheck"}],
//            "bindings": [{"name", "id", "path", "interactions", "processors", "groups", "action",
//                          "isComposite", "isPartOfComposite"}]}],
//  "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional", "isOR"}]}]}
//
// A composite binding names its kind in "path" and is followed by its parts, each naming its part in "name".
// "groups" lists binding groups separated by ';'.
class InputActionAsset {
 public:
  // Throws InputDescriptionError with a message that says where the description is wrong.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view json,
                                                    InputSystem& system = InputSystem::Main());
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return name_; }
  InputSystem& system() const { return *system_; }

  const std::vector<InputActionMap*>& actionMaps() const { return maps_; }
  // Every action of every map, maps in order.
  const std::vector<InputAction*>& actions() const { return actions_; }
  auto begin() const { return actions_.begin(); }
  auto end() const { return actions_.end(); }
  // Every binding of every map, maps in order.
  std::vector<InputBinding> bindings() const;
  const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }

  // Lookups by name (ignoring case) or id; FindAction also takes "Map/Action". Throw InputLookupError when
  // asked.
  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  FoundBinding FindBinding(const BindingMask& mask) const;
  // -1 when the asset has no scheme of that name.
  int FindControlSchemeIndex(std::string_view name) const;
  bool Contains(const InputAction& action) const;

  void Enable();
  void Disable();
  bool enabled() const;

  // Only bindings the mask admits are used (a binding of no group is admitted under every group). Changing
  // the mask or the devices cancels what is in progress and looks at the bindings afresh.
  const std::optional<BindingMask>& bindingMask() const { return bindingMask_; }
  void SetBindingMask(std::optional<BindingMask> mask);
  // Device ids; when set, only controls of these devices are used.
  const std::optional<std::vector<int>>& devices() const { return devices_; }
  void SetDevices(std::optional<std::vector<int>> deviceIds);

  bool AllowsDevice(int deviceId) const;
  bool IsBindingActive(const InputBinding& binding) const;

 private:
  friend class InputDescriptionParser;
  InputActionAsset(InputSystem& system, std::string name);
  void Reresolve();

  InputSystem* system_;
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> ownedMaps_;
  std::vector<InputActionMap*> maps_;
  std::vector<InputAction*> actions_;
  std::vector<InputControlScheme> controlSchemes_;
  std::optional<BindingMask> bindingMask_;
  std::optional<std::vector<int>> devices_;
};

}  // namespace engine
