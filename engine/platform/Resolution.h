#pragma once

namespace engine {

// A screen size in pixels, with the refresh rate where the display reports one (0 when unknown).
struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
  constexpr bool operator==(const Resolution&) const = default;
};

}  // namespace engine
