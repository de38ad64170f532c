#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>

namespace engine::sdl {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond == target_) return;
  target_ = framesPerSecond;
  deadline_.reset();
}

bool FramePacer::Limits() const {
  if (target_ <= 0) return false;
  // A display within a frame of the target paces it well enough on its own.
  return vsyncRate_ <= 0 || target_ < vsyncRate_ - 1;
}

double FramePacer::WaitAfterFrame(double now) {
  if (!Limits()) {
    deadline_.reset();
    return 0;
  }
  const double period = 1.0 / target_;
  if (!deadline_) {
    deadline_ = now;
    return 0;
  }
  *deadline_ += period;
  // After a stall (a dragged window, a breakpoint) the count starts afresh instead of racing to catch up.
  if (now > *deadline_ + period) {
    deadline_ = now;
    return 0;
  }
  return std::max(0.0, *deadline_ - now);
}

}  // namespace engine::sdl
