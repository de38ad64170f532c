/*
 * Opens the window, then has the controller prepare it, skipping whichever of them is missing.
 */
#include "Scripts/EndWindowOpener.h"

#include "Scripts/MovingDice/MovingDice.h"
#include "engine/ui/UiWindow.h"

void EndWindowOpener::OnEnable() {
  if (auto* window = gameObject().GetComponent<engine::ui::UiWindow>()) window->Open();
  if (controller) controller->PrepareEndWindow();
}
