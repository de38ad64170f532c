#pragma once

#include <string_view>

#include "engine/store/SaveModel.h"

namespace engine {

// Reads the save file's JSON (see SaveModelWriter). Members may stand in any order and a missing one is an
// empty list; unknown members are left out with a warning. Broken JSON, a member or entry of the wrong shape,
// or a value that does not fit its list's type throws SaveDataError. A key that stands twice in one list is
// kept twice, as the file had it.
class SaveModelReader {
 public:
  static SaveModel Read(std::string_view json);
};

}  // namespace engine
