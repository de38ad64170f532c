#include "Scripts/CellField.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"

namespace {

constexpr float kRerollStepSeconds = 0.5f;

// Every cell of the board gives up its die; the dice placed there are destroyed.
void EmptyBoard(const std::vector<engine::Ref<CellField>>& cells) {
  for (const engine::Ref<CellField>& cell : cells) {
    if (!cell) continue;
    cell->isEmpty = true;
    if (cell->currentDice) engine::Destroy(*cell->currentDice);
    cell->currentDice = nullptr;
  }
}

}  // namespace

void MovingDice::RollNewDices() {
  if (buttonReloadChips) buttonReloadChips->SetActive(false);
  SetFightPhase(FightPhase::rerolling);
  if (anim) anim->Play("RerollDices");
  EmptyBoard(allField);
  if (hero) hero->RefreshStatuses();
  StartRoutine(RerollDiceRoutine());
}

engine::Routine MovingDice::RerollDiceRoutine() {
  co_await engine::Wait(kRerollStepSeconds);
  EmptyBoard(allField);
  // TODO(hand and bag): send the whole hand back to the bag, draw a new hand, refill mana to manaPerRound
  // and refresh the board, as the round does after every play.
  co_await engine::Wait(kRerollStepSeconds);
  SetFightPhase(FightPhase::waitingForPlayer);
}
