/*
 * Records which die lies in the cell and hands it back while its object still lives.
 */
#include "Scripts/CellField.h"

#include "Scripts/Dice.h"

void CellField::PutDice(Dice& die) {
  currentDice = &die.gameObject();
  isEmpty = false;
}

Dice* CellField::PlacedDice() const {
  engine::SceneObject* placed = currentDice.get();
  if (!placed || placed->isDestroyed()) return nullptr;
  return placed->GetComponent<Dice>();
}
