#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::sdl {

// A failure of SDL or one of its companion libraries that the backend cannot work around.
class SdlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "<what>: <SDL's last error>".
std::string SdlErrorText(std::string_view what);
[[noreturn]] void ThrowSdlError(std::string_view what);

}  // namespace engine::sdl
