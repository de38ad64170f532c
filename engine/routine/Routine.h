#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

// A timed sequence written as a C++20 coroutine: `Routine Walk() { co_await Wait(0.5f); ... }`.
// It does nothing until a component starts it with StartRoutine (or another routine awaits it).
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle handle = handle_;
    handle_ = nullptr;
    return handle;
  }

 private:
  Handle handle_ = nullptr;
};

// A started routine, as its starter sees it. Reads as not running once the routine ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, OtherRoutine };

struct RoutineState {
  Routine::Handle handle = nullptr;
  Component* owner = nullptr;
  std::weak_ptr<char> ownerToken;
  WaitKind wait = WaitKind::None;
  double until = 0;
  int64_t frame = 0;
  std::shared_ptr<RoutineState> awaited;
  std::shared_ptr<RoutineState> nestedChild;  // a routine awaited as part of this one: stops with it
  bool running = false;
  bool finished = false;
  bool stopped = false;

  bool IsOver() const { return finished || stopped; }
};

// --- awaitables ---

struct WaitSeconds {
  double seconds;
  bool realtime;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

struct WaitRoutine {
  std::shared_ptr<RoutineState> target;
  bool await_ready() const noexcept { return !target || target->IsOver(); }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Waits on scaled time; 0 or less ends at the next frame.
inline WaitSeconds Wait(double seconds) {
  return {seconds, false};
}
inline WaitSeconds WaitRealtime(double seconds) {
  return {seconds, true};
}
inline WaitNextFrame NextFrame() {
  return {};
}

struct WaitNested {
  Routine routine;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};

// `co_await handle` waits for an already started routine to end.
inline WaitRoutine operator co_await(const RoutineHandle& handle) {
  return {handle.Lock()};
}
// `co_await OtherRoutine()` runs the other routine as part of this one (it stops when this one stops).
inline WaitNested operator co_await(Routine&& routine) {
  return {std::move(routine)};
}

}  // namespace engine
