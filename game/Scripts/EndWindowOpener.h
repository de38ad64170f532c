#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"

class MovingDice;

// On the hero's end window: the fight shows the window by showing its object (after a defeat or a boss);
// as it shows, the window opens with its animation and takes the pointer again, and the run controller
// fills it in (the defeat, the won run, or the sub-class offer).
class EndWindowOpener : public engine::Behaviour<EndWindowOpener> {
 public:
  engine::Ref<MovingDice> controller;

 protected:
  void OnEnable() override;
};
