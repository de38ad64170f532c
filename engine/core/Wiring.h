#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// The references a scene builder sets, each recorded with its component and the field's name, so that the
// scene load can tell which one was left unset. A builder line reads as the assignment it stands for:
//
//   wiring.Set(controller, "hero", controller.hero, hero);
//   wiring.Set(controller, "allDice", controller.allDice, {die0, die1, die2});
//   wiring.Require(controller, "windowShop", controller.windowShop);  // set elsewhere, checked all the same
//
// The check reads the fields when it runs, not when they were recorded: a field set to something that is
// destroyed before the check counts as unset. A list counts as set when it has entries and every entry is
// set. Fields of a destroyed component are not checked.
class Wiring {
 public:
  template <typename T>
  void Set(Component& owner, std::string_view field, Ref<T>& slot, std::type_identity_t<Ref<T>> target) {
    slot = target;
    Require(owner, field, slot);
  }
  template <typename T>
  void Set(Component& owner, std::string_view field, std::vector<Ref<T>>& slot,
           std::type_identity_t<std::vector<Ref<T>>> targets) {
    slot = std::move(targets);
    Require(owner, field, slot);
  }
  // Shared fields: templates (PrefabHandle), materials.
  template <typename T>
  void Set(Component& owner, std::string_view field, std::shared_ptr<T>& slot,
           std::type_identity_t<std::shared_ptr<T>> target) {
    slot = std::move(target);
    Require(owner, field, slot);
  }

  template <typename T>
  void Require(Component& owner, std::string_view field, const Ref<T>& slot) {
    Record(owner, field, [&slot] { return static_cast<bool>(slot); });
  }
  template <typename T>
  void Require(Component& owner, std::string_view field, const std::vector<Ref<T>>& slot) {
    Record(owner, field, [&slot] {
      if (slot.empty()) return false;
      for (const Ref<T>& entry : slot) {
        if (!entry) return false;
      }
      return true;
    });
  }
  template <typename T>
  void Require(Component& owner, std::string_view field, const std::shared_ptr<T>& slot) {
    Record(owner, field, [&slot] { return slot != nullptr; });
  }
  // Any other field, with the test that says it is set.
  void Require(Component& owner, std::string_view field, std::function<bool()> isSet) {
    Record(owner, field, std::move(isSet));
  }

  // One line for every recorded field that is unset now: `Canvas/Battle (MovingDice): "hero" is not set`.
  std::vector<std::string> Unset() const;
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Component> owner;
    std::string field;
    std::function<bool()> isSet;
  };

  void Record(Component& owner, std::string_view field, std::function<bool()> isSet);

  std::vector<Entry> entries_;
};

}  // namespace engine
