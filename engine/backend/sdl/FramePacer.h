#pragma once

#include <optional>

namespace engine::sdl {

// Decides how long the loop waits after each frame so that frames start at the target rate. With vsync the
// display already paces the loop, and the pacer only waits when the target is below the display's rate.
class FramePacer {
 public:
  // 0 or less: as fast as the display (or the machine) allows.
  void SetTargetFrameRate(int framesPerSecond);
  int targetFrameRate() const { return target_; }
  // The rate vsync holds the loop to; 0 without vsync.
  void SetVsyncRate(int refreshRate) { vsyncRate_ = refreshRate; }

  // Called at the end of every frame with the clock's reading in seconds; returns the seconds to wait.
  double WaitAfterFrame(double now);

 private:
  bool Limits() const;

  int target_ = 0;
  int vsyncRate_ = 0;
  std::optional<double> deadline_;
};

}  // namespace engine::sdl
