#pragma once

#include "Scripts/Enemy.h"

// The tree boss: before every plan it locks one random board cell and one random card; it attacks only,
// and every third plan (the first included) puts curse and weakness on the hero instead.
class BossEnt : public engine::Behaviour<BossEnt, Enemy> {
 public:
  // Set while the current plan is a curse turn.
  bool curseTurn = false;
  // Plans left until the next curse turn.
  int turnsToCurse = 0;

  void ChooseMove(int roll, int slot) override;
  void PrepareTurn() override;
  void PlanMoves() override;

  void LockRandomCell();
  void LockRandomCard();
  // Frees every cell and card of the board; a dead ent's lock must not follow the player.
  void UnlockBoard();

 protected:
  void OnDestroy() override;
};
