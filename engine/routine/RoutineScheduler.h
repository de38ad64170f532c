#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Time;

// Runs every started routine of a world, in the order they were started.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  // Ends every routine at once, destroying their frames.
  void Clear();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  std::shared_ptr<RoutineState> Start(Component* owner, Routine routine);
  // Starts `routine` as part of `parent`; returns it after its first step.
  std::shared_ptr<RoutineState> StartNested(RoutineState& parent, Routine routine);
  void Stop(const std::shared_ptr<RoutineState>& state);
  // Resumes every routine whose wait is over (frame step 4).
  void Update();
  size_t RunningCount() const;

  const Time& time() const { return time_; }

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  bool IsReady(const RoutineState& state) const;
  void Finish(RoutineState& state);
  void WakeWaiter(const RoutineState& state);
  void DestroyIfIdle(RoutineState& state);

  const Time& time_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
