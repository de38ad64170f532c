#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::ui {

// A window that opens and closes with its animations and blocks what lies behind it while it is shown.
//
// It sits on the window's root, which is hidden while the window is closed. Under the root, `panel` holds
// the content, the `animator` with the states "OpenWindow" and "CloseWindow", and the `group` that keeps
// the content from the pointer while it closes; `blocker` is a dim picture over everything behind.
//
// - Open() shows the window, lets its content take the pointer and plays "OpenWindow". Opening a window
//   that is closing takes it back at once.
// - Close() first makes the content non-interactable and lets the pointer through it (the blocker still
//   takes it, so nothing behind does), plays "CloseWindow" and hides the window once that state has played.
//   A Close while closing, or of a window that is not shown, starts nothing more.
//   It answers the closing routine, which a routine may await: `co_await window->Close();`.
// The window plays no sounds: the game's operations that open and close it play their own.
class UiWindow : public Behaviour<UiWindow> {
 public:
  static constexpr std::string_view kOpenState = "OpenWindow";
  static constexpr std::string_view kCloseState = "CloseWindow";

  Ref<SceneObject> panel;
  Ref<Animator> animator;
  Ref<CanvasGroup> group;
  Ref<Image> blocker;  // none for a window that is not modal

  void Open();
  RoutineHandle Close();

  // Shown and not closing.
  bool isOpen() const;
  bool isClosing() const { return static_cast<bool>(closing_); }

 protected:
  void OnDisable() override;

 private:
  Routine CloseRoutine();
  void SetContentInteractive(bool interactive);

  RoutineHandle closing_;
};

}  // namespace engine::ui
