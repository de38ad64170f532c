/*
 * Suspending here only notes in the routine's RoutineState what it waits for; the scheduler reads
 * that note later to decide when to resume. The promise's state pointer must therefore be set
 * before the first step.
 */
#include "engine/routine/Routine.h"

#include "engine/core/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The old frame is destroyed first, since overwriting the handle would leak it.
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->IsOver();
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  RoutineState& state = *handle.promise().state;
  const Time& time = World::Current().time();
  // The frame number matters only to the NextFrame case, which waits for a higher one.
  state.frame = time.frame();
  if (seconds <= 0) {
    state.wait = WaitKind::NextFrame;
  } else if (realtime) {
    state.wait = WaitKind::RealSeconds;
    state.until = time.unscaledNow() + seconds;
  } else {
    state.wait = WaitKind::ScaledSeconds;
    state.until = time.now() + seconds;
  }
}

void WaitNextFrame::await_suspend(Routine::Handle handle) const {
  RoutineState& state = *handle.promise().state;
  state.wait = WaitKind::NextFrame;
  state.frame = World::Current().time().frame();
}

void WaitRoutine::await_suspend(Routine::Handle handle) const {
  RoutineState& state = *handle.promise().state;
  state.wait = WaitKind::OtherRoutine;
  state.awaited = target;
}

// The child takes its first step inside this call. If it is already over, returning false lets the
// parent go on at once without suspending.
bool WaitNested::await_suspend(Routine::Handle handle) {
  RoutineState& parent = *handle.promise().state;
  auto child = World::Current().routines().StartNested(parent, std::move(routine));
  if (!child || child->IsOver()) return false;
  parent.wait = WaitKind::OtherRoutine;
  parent.awaited = child;
  parent.nestedChild = child;
  return true;
}

}  // namespace engine
