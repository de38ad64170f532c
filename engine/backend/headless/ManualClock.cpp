#include "engine/backend/headless/ManualClock.h"

#include <cmath>

namespace engine {

int ManualClock::FramesFor(double seconds) const {
  if (seconds <= 0) return 0;
  // A hair of tolerance so 0.5 s at 60 fps is 30 frames, not 31 by rounding.
  return static_cast<int>(std::ceil(seconds / step_ - 1e-6));
}

}  // namespace engine
