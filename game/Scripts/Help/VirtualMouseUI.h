#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"

// Hides the system pointer and its own cursor object, again whenever an input device comes or goes. For
// pad and touch builds only: on the desktop it would hide the only pointer the player has, so the desktop
// scenes do not place it.
class VirtualMouseUI : public engine::Behaviour<VirtualMouseUI> {
 public:
  engine::Ref<engine::Transform> mouseCursor;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HideCursorObject();

  engine::SubscriptionId deviceChange_ = 0;
};
