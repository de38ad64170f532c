/*
 * Enabling collapses the panel to zero scale and starts a delayed routine that grows it; disabling
 * stops that routine, ends its tween and collapses the panel again.
 */
#include "Scripts/ShowDiscription.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"

void ShowDiscription::OnEnable() {
  transform().localScale = {0, 0, 0};
  // Leaves at most one pop-in pending.
  if (showRoutine.IsRunning()) StopRoutine(showRoutine);
  showRoutine = StartRoutine(ShowRoutine());
}

void ShowDiscription::OnDisable() {
  if (showRoutine.IsRunning()) StopRoutine(showRoutine);
  // A pop-in still under way would otherwise go on growing the hidden panel.
  engine::Tweens::Kill(&transform());
  engine::Tweens::Scale(transform(), {0, 0, 0}, 0);
}

engine::Routine ShowDiscription::ShowRoutine() {
  co_await engine::Wait(kDelaySeconds);
  engine::Tweens::Scale(transform(), engine::Vector3::One(), kPopSeconds).SetEase(engine::Ease::Linear);
}
