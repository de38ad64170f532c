#pragma once

#include <string>

#include "engine/store/SaveModel.h"

namespace engine {

// The save file's JSON: one compact object with the members "StringData", "IntData", "FloatData" and
// "BoolData" in this order, each an array of {"Key":...,"Value":...} objects in list order.
class SaveModelWriter {
 public:
  // Keys and texts must be valid UTF-8 and floats finite; the store guarantees both before it keeps a value.
  static std::string Write(const SaveModel& model);
  static void AppendJsonString(std::string& out, std::string_view text);
};

}  // namespace engine
