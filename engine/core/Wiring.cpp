/*
 * Keeps the recorded field checks and runs them on request, turning each failed one into a line of
 * text.
 */
#include "engine/core/Wiring.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

namespace engine {

void Wiring::Record(Component& owner, std::string_view field, std::function<bool()> isSet) {
  entries_.push_back(Entry{Ref<Component>(owner), std::string(field), std::move(isSet)});
}

std::vector<std::string> Wiring::Unset() const {
  std::vector<std::string> unset;
  for (const Entry& entry : entries_) {
    const Component* owner = entry.owner.get();
    // The owner is tested first, because isSet may read a field inside the component.
    if (!owner || entry.isSet()) continue;
    unset.push_back(owner->gameObject().Path() + " (" + TypeName(typeid(*owner)) + "): \"" + entry.field +
                    "\" is not set");
  }
  return unset;
}

}  // namespace engine
