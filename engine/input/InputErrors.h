#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A description that cannot be read; the message says where and what.
class InputDescriptionError : public std::runtime_error {
 public:
  explicit InputDescriptionError(const std::string& message) : std::runtime_error(message) {}
};

// A lookup asked to fail found nothing (an action map, an action, a control scheme).
class InputLookupError : public std::runtime_error {
 public:
  explicit InputLookupError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
