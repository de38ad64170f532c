/*
 * Drives coroutines from start to end. Start and StartNested run the first step at once; after
 * that, Update resumes those whose wait is over. Resume is the one place that steps a body, and it
 * finishes the routine or leaves it suspended with a new wait. A frame is destroyed when its
 * routine finishes or is stopped, while the shared state lives on for handles and waiters to
 * query.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

void RoutineScheduler::Clear() {
  for (auto& state : routines_) {
    state->stopped = true;
    if (state->handle) {
      state->handle.destroy();
      state->handle = nullptr;
    }
  }
  routines_.clear();
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  // An empty routine yields a state that is already finished, so awaiting it goes straight on.
  if (!state->handle) {
    state->finished = true;
    return state;
  }
  // Must precede the first step, because the awaitables reach their state through the promise.
  state->handle.promise().state = state.get();
  state->owner = owner;
  if (owner) {
    state->ownerToken = owner->LifeToken();
    // Known to its component before the first step, so that step can stop it.
    owner->routines_.push_back(state);
  }
  routines_.push_back(state);
  Resume(state);
  return state;
}

std::shared_ptr<RoutineState> RoutineScheduler::StartNested(RoutineState& parent, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  if (!state->handle) {
    state->finished = true;
    return state;
  }
  state->handle.promise().state = state.get();
  // The child shares the parent's owner and life token but is not added to the owner's own list;
  // stopping the parent reaches it through nestedChild.
  state->owner = parent.owner;
  state->ownerToken = parent.ownerToken;
  routines_.push_back(state);
  Resume(state);
  return state;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->IsOver()) return;
  // Marked before the child is stopped and the frame destroyed, so a repeated Stop returns early.
  // Waiters are not resumed here; they find the routine over when Update next checks them.
  state->stopped = true;
  if (state->nestedChild) Stop(state->nestedChild);
  DestroyIfIdle(*state);
}

void RoutineScheduler::DestroyIfIdle(RoutineState& state) {
  // A routine that stops itself keeps its frame until the step in progress returns.
  if (!state.running && state.handle) {
    state.handle.destroy();
    state.handle = nullptr;
  }
}

// Frame steps are sums of fractions: half a second of 1/60 s steps must count as half a second.
constexpr double kTimeTolerance = 1e-6;

bool RoutineScheduler::IsReady(const RoutineState& state) const {
  switch (state.wait) {
    case WaitKind::None:
      return true;
    case WaitKind::NextFrame:
      return time_.frame() > state.frame;
    case WaitKind::ScaledSeconds:
      // Without the tolerance a sum such as 0.4999999999 would miss a wait until 0.5 and cost one
      // more frame.
      return time_.now() >= state.until - kTimeTolerance;
    case WaitKind::RealSeconds:
      return time_.unscaledNow() >= state.until - kTimeTolerance;
    case WaitKind::OtherRoutine:
      return !state.awaited || state.awaited->IsOver();
  }
  return true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->IsOver() || !state->handle) return;
  // The old wait is cleared before the step, since the body may set a new one before resume()
  // returns.
  state->wait = WaitKind::None;
  state->awaited.reset();
  state->nestedChild.reset();
  state->running = true;
  state->handle.resume();
  state->running = false;
  // The final suspend keeps the frame alive after the body ends, so done() and the stored
  // exception can still be read. A routine that threw is logged and then counts as finished, so
  // its waiters go on.
  if (state->handle.done()) {
    if (auto error = state->handle.promise().exception) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(std::string("exception in a routine: ") + e.what());
      } catch (...) {
        Log::Error("unknown exception in a routine");
      }
    }
    Finish(*state);
    WakeWaiter(*state);
  } else if (state->stopped) {
    DestroyIfIdle(*state);
  }
}

void RoutineScheduler::Finish(RoutineState& state) {
  state.finished = true;
  if (state.handle) {
    state.handle.destroy();
    state.handle = nullptr;
  }
}

void RoutineScheduler::WakeWaiter(const RoutineState& state) {
  // A routine awaiting this one goes on in the same pass, as if the two were one sequence.
  for (size_t i = 0; i < routines_.size(); ++i) {
    // Held by value, because the resumed step may start routines and reallocate the list. A waiter
    // that finishes here wakes its own waiters in turn.
    auto waiter = routines_[i];
    if (!waiter->IsOver() && !waiter->running && waiter->wait == WaitKind::OtherRoutine &&
        waiter->awaited.get() == &state) {
      Resume(waiter);
    }
  }
}

void RoutineScheduler::Update() {
  // Routines started during this pass have already had their first step.
  const size_t count = routines_.size();
  // The second bound covers a step that clears the list during the pass.
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    auto state = routines_[i];
    if (state->IsOver()) continue;
    // Tested before the wait, so a routine whose component is gone is stopped here instead of
    // resumed.
    if (state->owner && state->ownerToken.expired()) {
      Stop(state);
      continue;
    }
    if (IsReady(*state)) Resume(state);
  }
  // Entries leave only after the walk, which keeps the indexes steady during it.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
    return state->IsOver() && !state->running && !state->handle;
  });
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& state) { return !state->IsOver(); }));
}

}  // namespace engine
