/*
 * Decides whether a binding fits a mask by testing each set field in turn and stopping at the
 * first that disagrees, with Admits relaxing only the group test before it falls back on Matches.
 */
#include "engine/input/BindingMask.h"

#include "engine/input/InputText.h"

namespace engine {
namespace {

bool FieldMatches(const std::optional<std::string>& mask, const std::string& value) {
  return !mask || input_text::EqualsIgnoreCase(*mask, value);
}

bool GroupsMatch(const std::string& maskGroups, const InputBinding& binding) {
  // One shared group is enough: "A;;B" tries A, then B, and the empty piece between them is
  // skipped.
  for (std::string_view group : input_text::Split(maskGroups, ';')) {
    if (!group.empty() && binding.HasGroup(group)) return true;
  }
  return false;
}

}  // namespace

BindingMask BindingMask::ByGroup(std::string group) {
  BindingMask mask;
  mask.groups = std::move(group);
  return mask;
}

BindingMask BindingMask::ByPath(std::string path) {
  BindingMask mask;
  mask.path = std::move(path);
  return mask;
}

bool BindingMask::Matches(const InputBinding& binding) const {
  if (!FieldMatches(name, binding.name) || !FieldMatches(path, binding.path) ||
      !FieldMatches(action, binding.action)) {
    return false;
  }
  if (id && !input_text::IdEquals(*id, binding.id)) return false;
  return !groups || GroupsMatch(*groups, binding);
}

bool BindingMask::Admits(const InputBinding& binding) const {
  // A binding without groups is judged by the remaining fields, so a name set in the mask must
  // still agree.
  if (groups && binding.GroupList().empty()) {
    BindingMask withoutGroups = *this;
    withoutGroups.groups.reset();
    return withoutGroups.Matches(binding);
  }
  return Matches(binding);
}

}  // namespace engine
