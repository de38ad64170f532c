// The ent's locks on the board: one cell that takes no die and one card that ignores its dice.
#include "Scripts/Bosses/BossEnt.h"
#include "Scripts/CellField.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/EventTrigger.h"

namespace {

// A disabled trigger gets no pointer events, which is what keeps dice out; the marker and the
// trigger may each be absent.
void SetCellLocked(CellField& cell, bool locked) {
  if (cell.lockedForInstall) cell.lockedForInstall->SetActive(locked);
  if (auto* trigger = cell.gameObject().GetComponent<engine::ui::EventTrigger>())
    trigger->SetEnabled(!locked);
}

void SetCardLocked(Card& card, bool locked) {
  if (card.lockedForChange) card.lockedForChange->SetActive(locked);
  card.isCanChange = !locked;
}

}  // namespace

// Frees every cell before drawing, so at most one stays locked; the previous cell may be drawn
// again.
void BossEnt::LockRandomCell() {
  if (!movingDice) return;
  for (const engine::Ref<CellField>& cell : movingDice->allField) {
    if (cell) SetCellLocked(*cell, false);
  }
  const int count = static_cast<int>(movingDice->allField.size());
  if (count == 0) {
    engine::Log::Warning("BossEnt: the board has no cell to lock");
    return;
  }
  // Range leaves out its upper bound, so with 5 cells the index is 0 to 4. An empty reference at
  // the drawn index leaves no cell locked.
  if (const engine::Ref<CellField>& cell = movingDice->allField[engine::Random::Range(0, count)]) {
    SetCellLocked(*cell, true);
  }
}

// The card is drawn separately from the cell, so the two locks need not fall in the same column.
void BossEnt::LockRandomCard() {
  if (!movingDice) return;
  for (const engine::Ref<Card>& card : movingDice->allCards) {
    if (card) SetCardLocked(*card, false);
  }
  const int count = static_cast<int>(movingDice->allCards.size());
  if (count == 0) {
    engine::Log::Warning("BossEnt: the board has no card to lock");
    return;
  }
  if (const engine::Ref<Card>& card = movingDice->allCards[engine::Random::Range(0, count)]) {
    SetCardLocked(*card, true);
  }
}

// Clears the whole board, since no record is kept of which cell and card were drawn.
void BossEnt::UnlockBoard() {
  if (!movingDice) return;
  for (const engine::Ref<CellField>& cell : movingDice->allField) {
    if (cell) SetCellLocked(*cell, false);
  }
  for (const engine::Ref<Card>& card : movingDice->allCards) {
    if (card) SetCardLocked(*card, false);
  }
}
