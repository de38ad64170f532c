#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/BindingMask.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

// A binding found by a mask: its index among its action's bindings, and the action; index -1 when none.
struct FoundBinding {
  int index = -1;
  InputAction* action = nullptr;
};

// A named set of actions with their bindings; enabled and disabled as a whole or action by action.
class InputActionMap {
 public:
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionAsset& asset() const { return *asset_; }

  // In declaration order.
  const std::vector<InputAction*>& actions() const { return actions_; }
  // Every binding of the map in the description's order.
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  // By name (ignoring case) or id (with or without braces). Throws InputLookupError when asked to.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  FoundBinding FindBinding(const BindingMask& mask) const;

  void Enable();
  void Disable();
  // True while any of its actions is enabled.
  bool enabled() const;

 private:
  friend class InputDescriptionParser;
  InputActionMap(InputActionAsset& asset, std::string name, std::string id);

  InputActionAsset* asset_;
  std::string name_;
  std::string id_;
  std::vector<InputBinding> bindings_;
  std::vector<std::unique_ptr<InputAction>> ownedActions_;
  std::vector<InputAction*> actions_;
};

}  // namespace engine
