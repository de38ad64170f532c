#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/input/InputAction.h"

// The callback-object rules shared by both views of MyControl. `Interface` is IPlayerActions or IUIActions;
// each action is paired with the interface's callback for it, in declaration order.
template <typename Interface, std::size_t N>
struct MyControlCallbackHooks {
  using Callback = void (Interface::*)(const engine::InputActionContext&);
  std::array<engine::InputAction*, N> actions;
  std::array<Callback, N> callbacks;

  // Nothing for an absent object or one already registered; else registers it and hooks its callbacks, action
  // by action, to started, performed and canceled.
  void Add(std::vector<Interface*>& registered, Interface* instance) const {
    if (instance == nullptr ||
        std::find(registered.begin(), registered.end(), instance) != registered.end()) {
      return;
    }
    registered.push_back(instance);
    for (std::size_t i = 0; i < N; ++i) {
      Callback callback = callbacks[i];
      auto forward = [instance, callback](const engine::InputActionContext& context) {
        (instance->*callback)(context);
      };
      actions[i]->started.Subscribe(forward, instance);
      actions[i]->performed.Subscribe(forward, instance);
      actions[i]->canceled.Subscribe(forward, instance);
    }
  }

  void Unregister(Interface* instance) const {
    if (instance == nullptr) return;
    for (engine::InputAction* action : actions) {
      action->started.UnsubscribeOwner(instance);
      action->performed.UnsubscribeOwner(instance);
      action->canceled.UnsubscribeOwner(instance);
    }
  }

  void Remove(std::vector<Interface*>& registered, Interface* instance) const {
    auto it = std::find(registered.begin(), registered.end(), instance);
    if (it == registered.end()) return;
    registered.erase(it);
    Unregister(instance);
  }

  void Set(std::vector<Interface*>& registered, Interface* instance) const {
    for (Interface* item : registered) Unregister(item);
    registered.clear();
    Add(registered, instance);
  }
};
