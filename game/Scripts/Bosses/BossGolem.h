#pragma once

#include "Scripts/Enemy.h"

// The stone boss: every plan opens with an armour move that restores its start armour, it never holds
// more armour than that, it ignores cold and morale loss, and it knows only attack, armour and stun.
class BossGolem : public engine::Behaviour<BossGolem, Enemy> {
 public:
  void PlanMoves() override;
  void SetMove(int slot, int value, AttackTypeMove kind) override;
  void AddCold(int n) override;
  engine::Routine PerformMovesRoutine() override;
  engine::Routine GainArmorRoutine(int amount) override;
  void LoseMorale(int amount) override;
};
