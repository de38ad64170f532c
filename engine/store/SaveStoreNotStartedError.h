#pragma once

#include <stdexcept>

namespace engine {

// Thrown by every read or write of saved data before the store was started with its configuration.
class SaveStoreNotStartedError : public std::logic_error {
 public:
  SaveStoreNotStartedError()
      : std::logic_error("The save store must be started before saved data is read or written") {}
};

}  // namespace engine
