// Every change of the board goes through RefreshBoard: the mana display, the hero's statuses, then the
// cards re-apply their dice and the hand is scored; the evaluator hands the numbers back through
// ApplyRoundPreview and tells the controller when it is done.
#include <string>

#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"
#include "engine/core/Log.h"

namespace {

// The cards flip this far apart when a new hand or new cards are laid out.
constexpr float kFlipSeconds = 0.1f;
// A new hand is scored with the start-of-round relics this long after it is laid out.
constexpr float kStartOfRoundDelaySeconds = 0.1f;

}  // namespace

void MovingDice::RefreshBoard(bool first, bool refresh) {
  if (valueManaTxt) valueManaTxt->text = std::to_string(valueMana);
  UpdateManaColors();
  if (hero) hero->RefreshStatuses();
  StartRoutine(FlipCardsRoutine(first ? kFlipSeconds : 0, refresh));
}

engine::Routine MovingDice::FlipCardsRoutine(float delay, bool refresh) {
  if (!refresh) {
    co_await engine::NextFrame();
    co_return;
  }
  // Only a fight that was waiting for the player waits for this scoring; a board refresh during a round,
  // the enemies' turn, a reroll or a new hand's start-of-round scoring never opens play by itself.
  if (fightPhase == FightPhase::waitingForPlayer && !roundEnd) SetFightPhase(FightPhase::evaluating);
  if (delay != 0 && cardResult) cardResult->PlayDrawSound();
  int changed = 0;
  const std::vector<engine::Ref<Card>> cards = allCards;
  for (const engine::Ref<Card>& card : cards) {
    if (!roundEnd && card && card->ApplyDice()) ++changed;
    if (delay > 0) {
      co_await engine::Wait(delay);
    } else {
      co_await engine::NextFrame();
    }
  }
  if (changed == 1 && !allCards.empty() && allCards[0]) allCards[0]->PlayRedrawSound();
  co_await engine::NextFrame();
  EvaluateCards();
  LogCards();
}

void MovingDice::EvaluateCards() {
  if (!cardResult) {
    engine::Log::Error("the run controller has no hand evaluator; the hand is not scored");
    EvaluationEnded();
    return;
  }
  cardResult->StartEvaluation(false);
}

engine::Routine MovingDice::DelayedEvaluateRoutine() {
  co_await engine::Wait(kStartOfRoundDelaySeconds);
  if (!field || !field->activeInHierarchy()) co_return;
  if (IsFightLevel() && !roundEnd && fightPhase != FightPhase::fightOver) {
    SetFightPhase(FightPhase::startOfRoundScoring);
  }
  if (cardResult) {
    cardResult->StartEvaluation(true);
  } else {
    engine::Log::Error("the run controller has no hand evaluator; the new hand is not scored");
    EvaluationEnded();
  }
}
