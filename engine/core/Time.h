#pragma once

#include <cstdint>

namespace engine {

// The world's clock. The backend (real time) or a test (manual steps) feeds it once per frame.
class Time {
 public:
  // Static reads of the current world's clock, as the game code uses them.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  static float timeSinceLevelLoad();

  void Advance(double realSeconds);
  void MarkSceneLoaded() { sceneLoadTime_ = time_; }

  double now() const { return time_; }
  double unscaledNow() const { return unscaledTime_; }
  double delta() const { return deltaTime_; }
  double unscaledDelta() const { return unscaledDeltaTime_; }
  double scale() const { return timeScale_; }
  void SetScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  int64_t frame() const { return frameCount_; }
  double sinceSceneLoad() const { return time_ - sceneLoadTime_; }

  // A long stall (a breakpoint, a dragged window) counts as at most this much game time.
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double timeScale_ = 1;
  double sceneLoadTime_ = 0;
  int64_t frameCount_ = 0;
};

}  // namespace engine
