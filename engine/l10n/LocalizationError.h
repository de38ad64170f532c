#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed lookup: "Language not found: <language>" or "Translation not found: <key>".
class LocalizationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
