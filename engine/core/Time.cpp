/*
 * Advances the clock once per frame and lets game code read the current world's clock as floats;
 * the sums are kept as doubles, and the static calls throw when no world is running.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void Time::Advance(double realSeconds) {
  // With 2 s of real time at scale 0.5, unscaled time moves by 1/3 s and game time by 1/6 s.
  realSeconds = std::clamp(realSeconds, 0.0, kMaximumDeltaTime);
  unscaledDeltaTime_ = realSeconds;
  unscaledTime_ += realSeconds;
  deltaTime_ = realSeconds * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

float Time::deltaTime() {
  return static_cast<float>(World::Current().time().delta());
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(World::Current().time().unscaledDelta());
}
float Time::time() {
  return static_cast<float>(World::Current().time().now());
}
float Time::unscaledTime() {
  return static_cast<float>(World::Current().time().unscaledNow());
}
float Time::timeScale() {
  return static_cast<float>(World::Current().time().scale());
}
void Time::SetTimeScale(float scale) {
  World::Current().time().SetScale(scale);
}
int64_t Time::frameCount() {
  return World::Current().time().frame();
}
float Time::timeSinceLevelLoad() {
  return static_cast<float>(World::Current().time().sinceSceneLoad());
}

}  // namespace engine
