/*
 * Plans the ent's turn: PrepareTurn counts down and renews the locks, and PlanMoves fills the
 * slots with attacks or, once the countdown has run out, with the curse pair.
 */
#include "Scripts/Bosses/BossEnt.h"

#include "engine/core/Random.h"

using Kind = Enemy::AttackTypeMove;

namespace {
constexpr int kPlansBetweenCurses = 3;
}

void BossEnt::PrepareTurn() {
  curseTurn = false;
  turnsToCurse -= 1;
  LockRandomCell();
  LockRandomCard();
}

void BossEnt::PlanMoves() {
  // The countdown and the locks run even on a plan that cold cuts short.
  if (!BeginPlan()) return;
  const int count = RollMoveCount();
  // From 0 the counter drops to -1 and curses, is reset to 3, then runs 2, 1, 0 and curses again.
  if (turnsToCurse <= 0) {
    turnsToCurse = kPlansBetweenCurses;
    curseTurn = true;
    SetMove(0, valueAttack, Kind::canCurse);
    SetMove(1, valueAttack, Kind::canWeakness);
    return;
  }
  for (int slot = 0; slot < count; ++slot) ChooseMove(engine::Random::Range(0, 100), slot);
}

void BossEnt::ChooseMove(int /*roll*/, int slot) {
  SetMove(slot, valueAttack, Kind::canAttack);
}

void BossEnt::OnDestroy() {
  UnlockBoard();
  Enemy::OnDestroy();
}
