#pragma once

#include "engine/core/World.h"

// Lays the shown children of its object out in a row centred on its middle, `step` reference pixels apart,
// so that an offer shorter than its cells stands in the middle of its window, not at its left.
class ShownRow : public engine::Behaviour<ShownRow> {
 public:
  float step = 346;

 protected:
  void Update() override;
};
