// The enemies' turn after the hero's round (again while the hero is frozen), and the deal of the next round.
#include <vector>

#include "Scripts/Enemy.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/Card.h"
#include "Scripts/Poker/CardResult.h"

using engine::Ref;
using engine::Routine;
using engine::Wait;
using Move = Enemy::AttackTypeMove;

namespace {

constexpr float kTurnBaseSeconds = 0.5f;
constexpr float kAfterTurnSeconds = 1;
constexpr float kFrozenPassSeconds = 0.5f;
// The next round waits three steps of the hand display before its evaluation with the start-of-round relics.
constexpr float kDealSteps = 3;

// The armour, heal, prayer and shield moves play the cast animation; the strikes play the attack.
bool IsCastMove(Move move) {
  return move >= Move::canArmor && move <= Move::canShield;
}

}  // namespace

float MovingDice::EnemyTurnSeconds(const Enemy& enemy) {
  // A stunned enemy skips its moves: the next enemy starts in the same frame.
  if (enemy.countCold > 0) return 0;
  // The poison tick will kill it: its hit and its fade, whatever it planned.
  if (enemy.countPoison > 0 && enemy.allLife <= 1) return enemy.animationHit.duration + enemy.dissapearTime;
  float seconds = kTurnBaseSeconds;
  if (enemy.countPoison > 0) seconds += enemy.animationHit.duration;
  for (Move move : enemy.moves) {
    seconds += IsCastMove(move) ? enemy.animationCast.duration : enemy.animationAttack.duration;
  }
  return seconds;
}

int MovingDice::ArmorKeptIntoNextRound(const Hero& figure) {
  if (figure.heroType != Hero::HeroType::warrior) return 0;
  if (figure.warriorType == Hero::WarriorType::knight) return figure.allArmor / 2;
  if (figure.warriorType == Hero::WarriorType::shield_carrier) return figure.allArmor;
  return 0;
}

Routine MovingDice::EnemiesTurnRoutine() {
  ContinueFightIn(FightPhase::enemiesTurn);
  while (true) {
    // Taken as handles now: an enemy that falls during another's turn reads as out of the fight.
    const std::vector<Ref<Enemy>> order = allEnemies;
    for (const Ref<Enemy>& enemy : order) {
      if (!enemy || !enemy->IsInFight()) continue;
      enemy->PlayRound();
      // Read before the enemy's own routine has ticked anything; the turn does not wait for that routine.
      const float seconds = EnemyTurnSeconds(*enemy);
      if (seconds > 0) co_await Wait(seconds);
      DropFallenEnemies();
    }
    if (!roundEnd && anim) anim->Play("EndPlayRound");
    co_await Wait(kAfterTurnSeconds);
    DropFallenEnemies();

    // After a won fight the hero's armour is already on its way to 0.
    if (hero && !roundEnd) hero->SetArmor(ArmorKeptIntoNextRound(*hero));
    const std::vector<Ref<Enemy>> planners = allEnemies;
    for (const Ref<Enemy>& enemy : planners) {
      if (!enemy || !enemy->IsInFight()) continue;
      enemy->PlanMoves();
      enemy->ReduceGold(1);
    }

    // A frozen hero loses its round: the enemies act again before any new cards.
    if (!hero || hero->countCold <= 0) break;
    hero->countCold -= 1;
    hero->RefreshStatuses();
    if (anim) anim->Play("StartPlayRound");
    co_await Wait(kFrozenPassSeconds);
  }
  // Play opens only when the next round's evaluation with the start-of-round relics has ended.
  ContinueFightIn(FightPhase::startOfRoundEvaluation);
}

Routine MovingDice::NextRoundRoutine() {
  isFirstRoundWithouEnemyTurn = false;
  ContinueFightIn(FightPhase::startOfRoundEvaluation);
  if (StoredKeys::Get(StoredKeys::IsTutor)) {
    if (tutorialEnd) tutorialEnd->SetActive(true);
    StoredKeys::Set(StoredKeys::IsTutor, false);
  }
  if (cardResult) cardResult->ClearDealtCards();
  for (const Ref<Card>& card : allCards) {
    if (card) card->DealRandom();
  }
  RefreshBoard(false, true);
  const float timeScale = cardResult ? cardResult->timeScale : CardResult::kDefaultTimeScale;
  co_await Wait(timeScale * kDealSteps);
  LogCards();
  StartRoutine(DelayedEvaluateRoutine());
}
