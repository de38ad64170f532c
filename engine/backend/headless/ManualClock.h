#pragma once

namespace engine {

// The clock of a headless world: time moves only when told, by a fixed step.
class ManualClock {
 public:
  explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
  double step() const { return step_; }
  void SetStep(double step) { step_ = step; }
  // How many frames of this step cover the given time (at least one for any positive time).
  int FramesFor(double seconds) const;

 private:
  double step_;
};

}  // namespace engine
