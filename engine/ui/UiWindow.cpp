#include "engine/ui/UiWindow.h"

namespace engine::ui {

bool UiWindow::isOpen() const {
  return gameObject().activeInHierarchy() && !isClosing();
}

void UiWindow::Open() {
  StopRoutine(closing_);
  closing_ = RoutineHandle();
  gameObject().SetActive(true);
  SetContentInteractive(true);
  if (animator) animator->Play(kOpenState);
}

RoutineHandle UiWindow::Close() {
  if (closing_) return closing_;
  if (!gameObject().activeInHierarchy()) return RoutineHandle();
  closing_ = StartRoutine(CloseRoutine());
  return closing_;
}

Routine UiWindow::CloseRoutine() {
  SetContentInteractive(false);
  float length = 0;
  if (animator && animator->Play(kCloseState)) length = animator->StateLength(kCloseState);
  if (animator && animator->useUnscaledTime) {
    co_await WaitRealtime(length);
  } else {
    co_await Wait(length);
  }
  closing_ = RoutineHandle();
  gameObject().SetActive(false);
}

void UiWindow::OnDisable() {
  // Hidden from outside while closing: the close is over, and the next Open starts afresh.
  closing_ = RoutineHandle();
}

void UiWindow::SetContentInteractive(bool interactive) {
  if (!group) return;
  group->interactable = interactive;
  group->blocksRaycasts = interactive;
}

}  // namespace engine::ui
