/*
 * Finds actions and bindings within one map and switches its actions together. The map keeps no
 * enabled flag of its own: its state is derived from the actions, so a map without actions is
 * never enabled.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputText.h"

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  for (InputAction* action : actions_) {
    if (input_text::EqualsIgnoreCase(action->name(), nameOrId) ||
        input_text::IdEquals(action->id(), nameOrId)) {
      return action;
    }
  }
  if (throwIfNotFound) {
    throw InputLookupError("Cannot find action \"" + std::string(nameOrId) + "\" in action map \"" + name_ +
                           "\"");
  }
  return nullptr;
}

FoundBinding InputActionMap::FindBinding(const BindingMask& mask) const {
  for (size_t i = 0; i < bindings_.size(); ++i) {
    if (!mask.Matches(bindings_[i])) continue;
    for (InputAction* action : actions_) {
      for (size_t position = 0; position < action->bindingCount(); ++position) {
        // Compares addresses, not contents, so two bindings with equal fields stay distinct. The
        // result is the position within the action: the map's sixth binding may be its action's
        // second, giving 1. A match that belongs to no action is passed over and the search goes
        // on.
        if (&action->binding(position) == &bindings_[i]) return {static_cast<int>(position), action};
      }
    }
  }
  return {};
}

void InputActionMap::Enable() {
  for (InputAction* action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  for (InputAction* action : actions_) action->Disable();
}

bool InputActionMap::enabled() const {
  return std::any_of(actions_.begin(), actions_.end(), [](const InputAction* a) { return a->enabled(); });
}

}  // namespace engine
