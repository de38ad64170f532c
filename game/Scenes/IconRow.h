#pragma once

#include "engine/core/World.h"

// Lays the shown children of its object out in a row from its left edge, `step` reference pixels apart
// (the relic bar, whose icons the run controller adds and removes).
class IconRow : public engine::Behaviour<IconRow> {
 public:
  float step = 60;

 protected:
  void Update() override;
};
