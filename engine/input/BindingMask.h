#pragma once

#include <optional>
#include <string>

#include "engine/input/InputBinding.h"

namespace engine {

// Selects bindings by any of their fields; an unset field matches everything. `groups` may list several
// groups separated by ';' and matches a binding that has any of them.
struct BindingMask {
  std::optional<std::string> name;
  std::optional<std::string> id;
  std::optional<std::string> path;
  std::optional<std::string> groups;
  std::optional<std::string> action;

  static BindingMask ByGroup(std::string group);
  static BindingMask ByPath(std::string path);

  // Strict: a mask with groups does not match a binding that has none.
  bool Matches(const InputBinding& binding) const;
  // As a filter over the active bindings: a binding that belongs to no group stays active under every group.
  bool Admits(const InputBinding& binding) const;

  bool operator==(const BindingMask&) const = default;
};

}  // namespace engine
