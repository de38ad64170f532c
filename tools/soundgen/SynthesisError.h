#pragma once

#include <stdexcept>

namespace soundgen {

// A bad value in the sound list: the message names the line and the clip.
class SynthesisError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace soundgen
