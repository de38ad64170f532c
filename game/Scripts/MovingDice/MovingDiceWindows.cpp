// The window convention: a window opens by showing it and playing "OpenWindow" on its own animator, and
// closes through CloseWindowRoutine. A window built with the UI's window helper opens and closes through it
// (it also keeps its content from the pointer while it closes); a plain object with an animator the same
// way by hand.
#include <algorithm>

#include "Scripts/MovingDice/MovingDice.h"
#include "engine/ui/UiWindow.h"

namespace {

// The length of the "CloseWindow" animation of a plain window.
constexpr float kCloseWindowSeconds = 0.25f;

void PlayOn(engine::SceneObject& window, const char* state) {
  if (auto* animator = window.GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace

void MovingDice::OpenWindow(engine::SceneObject& window) {
  if (auto* helper = window.GetComponent<engine::ui::UiWindow>()) {
    helper->Open();
    return;
  }
  window.SetActive(true);
  PlayOn(window, "OpenWindow");
}

void MovingDice::CloseWindow(engine::SceneObject& window) {
  StartRoutine(CloseWindowRoutine(&window));
}

engine::Routine MovingDice::CloseWindowRoutine(engine::Ref<engine::SceneObject> window) {
  // Counted, so that of two closings that overlap the first to end does not call the windows idle.
  ++closingWindows;
  windowsIdle = false;
  engine::ui::UiWindow* helper = window ? window->GetComponent<engine::ui::UiWindow>() : nullptr;
  if (helper) {
    const engine::RoutineHandle closing = helper->Close();
    if (closing.IsRunning()) co_await closing;
  } else {
    if (window) PlayOn(*window, "CloseWindow");
    co_await engine::Wait(kCloseWindowSeconds);
    if (window) window->SetActive(false);
  }
  closingWindows = std::max(closingWindows - 1, 0);
  windowsIdle = closingWindows == 0;
}
