/*
 * Splits the group string afresh on each call, so an edit to it takes effect at once.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputText.h"

namespace engine {

std::vector<std::string> InputBinding::GroupList() const {
  std::vector<std::string> list;
  for (std::string_view group : input_text::Split(groups, ';')) {
    // "A;;B" gives two groups, since the gap between the separators is dropped.
    if (!group.empty()) list.emplace_back(group);
  }
  return list;
}

bool InputBinding::HasGroup(std::string_view group) const {
  for (std::string_view entry : input_text::Split(groups, ';')) {
    if (!entry.empty() && input_text::EqualsIgnoreCase(entry, group)) return true;
  }
  return false;
}

}  // namespace engine
