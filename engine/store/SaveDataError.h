#pragma once

#include <stdexcept>

namespace engine {

// The bytes of a save file cannot be turned into saved data: broken JSON, a layout the store does not write,
// a value outside its type, or text that is not UTF-8.
class SaveDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
