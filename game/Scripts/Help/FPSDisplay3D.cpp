/*
 * A routine begun in Start counts frames over each stretch of real time and leaves the rate in
 * measuredFps, which Update copies to the label every frame.
 */
#include "Scripts/Help/FPSDisplay3D.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"

void FPSDisplay3D::CheckSettings() const {
  // Negated so that NaN, which fails every comparison, is refused as well.
  if (!(interval > 0)) {
    throw std::invalid_argument(gameObject().Path() + " (FPSDisplay3D): interval must be more than 0, not " +
                                std::to_string(interval));
  }
}

void FPSDisplay3D::Start() {
  StartRoutine(MeasureRoutine());
}

engine::Routine FPSDisplay3D::MeasureRoutine() {
  engine::Time& clock = engine::World::Current().time();
  while (true) {
    const int64_t frames = clock.frame();
    const double since = clock.unscaledNow();
    co_await engine::WaitRealtime(interval);
    // The wait can overrun, so the time that really passed is the divisor: 61 frames in 1.02 s
    // give 59.8, stored as 60.
    const double seconds = clock.unscaledNow() - since;
    // Halves go to the even neighbour (the default rounding mode).
    if (seconds > 0)
      measuredFps = static_cast<int>(std::nearbyint(static_cast<double>(clock.frame() - frames) / seconds));
  }
}

void FPSDisplay3D::Update() {
  if (fpsString) fpsString->text = std::to_string(measuredFps);
}
