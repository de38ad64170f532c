#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ControlPath.h"
#include "engine/input/InputComposite.h"

namespace engine {

// One binding of an action map, as the description gives it. A composite binding names its kind in `path` and
// is followed by its parts, each naming its part in `name`.
struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;  // ";"-separated binding groups; empty entries belong to no group
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  // The binding groups without the empty entries.
  std::vector<std::string> GroupList() const;
  bool HasGroup(std::string_view group) const;

  // Filled when the description is read.
  ControlPath controlPath;                  // plain bindings and parts
  std::optional<InputComposite> composite;  // composites
  int partIndex = -1;                       // parts
};

}  // namespace engine
