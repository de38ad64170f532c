// The two rerolls that relics offer once per fight: a new hand of dice (also the recharge potion) and five
// new cards.
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"

namespace {

constexpr float kRerollStepSeconds = 0.5f;

}  // namespace

void MovingDice::RollNewDices() {
  // Only while the fight waits for the player: never during a round, an evaluation or another reroll.
  if (!canPlay() || !IsFightLevel()) return;
  if (buttonReloadChips) buttonReloadChips->SetActive(false);
  SetFightPhase(FightPhase::rerolling);
  if (anim) anim->Play("RerollDices");
  EmptyBoard();
  if (hero) hero->RefreshStatuses();
  StartRoutine(RerollDiceRoutine());
}

engine::Routine MovingDice::RerollDiceRoutine() {
  co_await engine::Wait(kRerollStepSeconds);
  EmptyBoard();
  // The mana spent on the dice that lay on the board comes back with the refill, not one die at a time.
  ReturnHandToBagAndDraw();
  RefreshHandAndBag();
  valueMana = manaPerRound;
  RefreshBoard(false, true);
  co_await engine::Wait(kRerollStepSeconds);
  // A defeat meanwhile keeps play closed.
  if (fightPhase == FightPhase::rerolling) SetFightPhase(FightPhase::waitingForPlayer);
}

void MovingDice::RollNewCards() {
  if (!canPlay() || !IsFightLevel()) return;
  if (buttonReloadCards) buttonReloadCards->SetActive(false);
  SetFightPhase(FightPhase::rerolling);
  StartRoutine(RerollCardsRoutine());
}

engine::Routine MovingDice::RerollCardsRoutine() {
  if (cardResult) cardResult->ClearDealtCards();
  for (const engine::Ref<Card>& card : allCards) {
    if (card) card->DealRandom();
  }
  // The new cards take the dice already on the board; play opens when their evaluation ends.
  ContinueFightIn(FightPhase::evaluating);
  RefreshBoard(true, true);
  co_await engine::Wait(kRerollStepSeconds);
  LogCards();
}
