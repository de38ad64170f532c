#pragma once

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

// Lays the shown children of its object out in a column from its top edge, `step` reference pixels apart,
// so that a hidden one leaves no empty row (the menu's "Continue" shows only when a run is stored). The
// `follower`, a group under the same parent, hangs `followerGap` below the column's last shown row, and
// below `clearOf` too while that stands on the screen (the hero selection sliding in where the column was);
// it glides to a new place rather than jumping.
class StackedColumn : public engine::Behaviour<StackedColumn> {
 public:
  float step = 92;
  float rowHeight = 76;
  engine::Ref<engine::ui::RectTransform> follower;
  engine::Ref<engine::ui::RectTransform> clearOf;
  float followerGap = 40;

 protected:
  void Update() override;

 private:
  bool placed_ = false;
};
