#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"

class Dice;

// One cell of a card on the board; it holds at most one die.
class CellField : public engine::Behaviour<CellField> {
 public:
  bool isEmpty = true;
  // The die lying in the cell, or none.
  engine::Ref<engine::SceneObject> currentDice;
  engine::Ref<engine::SceneObject> lockedForMove;
  // While this overlay is active no die may be dropped into or lifted out of the cell.
  engine::Ref<engine::SceneObject> lockedForInstall;
  engine::Ref<engine::SceneObject> destroyForInstall;
  bool isDestroy = false;

  void PutDice(Dice& die);
  // The die of the object lying in the cell; null when there is none or it is being destroyed.
  Dice* PlacedDice() const;
};
