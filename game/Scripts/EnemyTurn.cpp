// An enemy's turn: status ticks, then the planned moves against the hero and in support of its allies.
#include <limits>

#include "Scripts/Enemy.h"
#include "Scripts/Hero.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Ease;
using engine::NextFrame;
using engine::Routine;
using engine::Wait;
using Kind = Enemy::AttackTypeMove;

namespace {

// Length of the step tweens and of the wait after them; they must agree so that the moves begin
// once both figures are in place.
constexpr float kStepSeconds = 0.2f;
// The figures stand a hair apart in depth while they fight.
constexpr engine::Vector3 kEnemyDepth{0, 0, -0.1f};
constexpr engine::Vector3 kHeroDepth{0, 0, 0.1f};
constexpr int kStatusStrikeCount = 3;

float LifeRatioOf(const Enemy& enemy) {
  return enemy.curLife == 0 ? 0.0f : static_cast<float>(enemy.allLife) / static_cast<float>(enemy.curLife);
}

float MoraleRatioOf(const Enemy& enemy) {
  return enemy.curMoral == 0 ? 0.0f : static_cast<float>(enemy.allMoral) / static_cast<float>(enemy.curMoral);
}

// The ally with the lowest ratio below 1 (the first among equals) that passes the filter; else the first
// ally of the list.
template <typename RatioOf, typename Filter>
Enemy* WeakestAlly(const std::vector<Enemy*>& allies, RatioOf ratioOf, Filter filter) {
  Enemy* weakest = nullptr;
  // Ratios 1, 0.5 and 0.5 give the second ally: 1 is not below the start value, and the third does
  // not beat an equal.
  float lowest = 1;
  for (Enemy* ally : allies) {
    const float ratio = ratioOf(*ally);
    if (filter(*ally) && ratio < lowest) {
      lowest = ratio;
      weakest = ally;
    }
  }
  // This fallback does not ask the filter. Null comes back only for an empty list.
  if (!weakest && !allies.empty()) weakest = allies.front();
  return weakest;
}

}  // namespace

void Enemy::PlayRound() {
  // A dying enemy, or one whose object is going, takes no more turns.
  if (isDying || gameObject().isDestroyed()) return;
  StartRoutine(StartPlayRound());
}

// Ticks the statuses first, then checks for death and only then acts, so an enemy killed by its
// poison makes no move. The wait at the top leaves time for the hit animation when poison or light
// is due.
Routine Enemy::StartPlayRound() {
  if (countPoison > 0 || countLight > 0) {
    co_await Wait(animationHit.duration);
  } else {
    co_await NextFrame();
  }
  if (countPoison > 0) {
    // Whole-number division: 57 life gives 5 damage, and below 10 the tick is 0.
    TakeDamage(allLife / 10);
    countPoison -= 1;
    RefreshStatuses();
  }
  if (countLight > 0) {
    TakeMoraleDamage(allLife / 10);
    countLight -= 1;
    RefreshStatuses();
  }
  if (countFire > 0) countFire -= 1;
  if (allLife <= 0) {
    Die();
    co_return;
  }
  // Cold costs the whole turn and wears off by one for each turn lost.
  if (countCold <= 0) {
    StartRoutine(PerformMovesRoutine());
  } else {
    countCold -= 1;
    RefreshStatuses();
  }
}

// The enemy steps forward even without a hero. The wait holds the caller until the tweens have
// run.
Routine Enemy::StepForwardRoutine() {
  if (hero) {
    hero->ZoomInForAttack();
    if (hero->attackPosHero) {
      engine::Tweens::Move(hero->transform(), hero->attackPosHero->position() + kHeroDepth, kStepSeconds)
          .SetEase(Ease::Linear);
    }
  }
  engine::Tweens::Move(transform(), attackPos + kEnemyDepth, kStepSeconds).SetEase(Ease::Linear);
  co_await Wait(kStepSeconds);
}

// Undoes StepForwardRoutine. The enemy's own startPosHero is a position, while the hero's is a
// handle that may be empty.
Routine Enemy::StepBackRoutine() {
  if (hero) {
    hero->ZoomOutAfterAttack();
    if (hero->startPosHero) {
      engine::Tweens::Move(hero->transform(), hero->startPosHero->position(), kStepSeconds)
          .SetEase(Ease::Linear);
    }
  }
  engine::Tweens::Move(transform(), startPosHero, kStepSeconds).SetEase(Ease::Linear);
  co_await Wait(kStepSeconds);
}

void Enemy::BeginMove(int k) {
  currentMoveIndex = k;
  if (k < static_cast<int>(moveStatus.size()) && moveStatus[k]) {
    engine::SceneObject& icon = *moveStatus[k];
    icon.SetActive(false);
    engine::Tweens::Scale(icon.transform(), engine::Vector3{}, timeMove)
        .SetEase(Ease::Linear)
        .OnComplete([self = engine::Ref<Enemy>(this)] {
          if (self) self->HideMoveIcon();
        });
  }
  // The last move hides the whole bar, with 3 moves at k = 2; the next BeginPlan turns it on again
  // unless the enemy is cold.
  if (k == static_cast<int>(moves.size()) - 1 && !moveStatus.empty() && moveStatus[0] &&
      moveStatus[0]->parent()) {
    moveStatus[0]->parent()->SetActive(false);
  }
}

void Enemy::HideMoveIcon() {
  if (currentMoveIndex >= 0 && currentMoveIndex < static_cast<int>(moveStatus.size()) &&
      moveStatus[currentMoveIndex]) {
    moveStatus[currentMoveIndex]->SetActive(false);
  }
}

void Enemy::PrepareStrike() {
  if (!attackSnd.empty()) {
    PlayHeroSound(attackSnd[engine::Random::Range(0, static_cast<int>(attackSnd.size()))]);
  }
  // Halving rounds down, so 7 becomes 3. It acts on the copy that PerformMovesRoutine sets anew
  // for each move, so it does not pile up and valueMoves stays as planned.
  if (countWeak > 0) valueAttack = valueAttack / 2;
}

Routine Enemy::PerformMovesRoutine() {
  co_await StepForwardRoutine();
  for (int k = 0; k < static_cast<int>(moves.size()); ++k) {
    bool struck = false;
    BeginMove(k);
    const int value = k < static_cast<int>(valueMoves.size()) ? valueMoves[k] : 0;
    // The four take the same number, because the kind alone decides which of them is read.
    valueAttack = value;
    valueArmor = value;
    valueMoralHeal = value;
    valueHeal = value;
    const Kind kind = moves[k];
    switch (kind) {
      case Kind::canAttack:
        StartRoutine(PlayAnimationRoutine(animationAttack));
        struck = true;
        // The hit lands sndAttackOffset into the animation and the second wait covers the rest:
        // with a duration of 1.0 and an offset of 0.3, the damage comes at 0.3 and the move ends
        // at 1.0.
        co_await Wait(sndAttackOffset);
        PrepareStrike();
        DealDamage(valueAttack);
        co_await Wait(animationAttack.duration - sndAttackOffset);
        break;
      case Kind::canArmor:
      case Kind::canArmorOther:
      case Kind::canHeal:
      case Kind::canHealOther:
      case Kind::canPray:
      case Kind::canPrayOther:
      case Kind::canShield:
        StartRoutine(PlayAnimationRoutine(animationCast));
        if (kind == Kind::canArmor) GainArmor(valueArmor);
        if (kind == Kind::canArmorOther) ArmorAlly(valueArmor);
        if (kind == Kind::canHeal) Heal(valueHeal);
        if (kind == Kind::canHealOther) HealWeakestAlly(valueHeal);
        if (kind == Kind::canPray) GainMorale(valueMoralHeal);
        if (kind == Kind::canPrayOther) PrayForWeakestAlly(valueMoralHeal);
        if (kind == Kind::canShield) ShieldWeakestAlly();
        co_await Wait(animationCast.duration);
        break;
      // The remaining kinds are the status strikes. SetMove stored 0 for them, so valueAttack is 0
      // here.
      default:
        StartRoutine(PlayAnimationRoutine(animationCast));
        struck = true;
        co_await Wait(sndAttackOffset);
        PrepareStrike();
        if (hero) {
          hero->TakeDamage(valueAttack);
          if (kind == Kind::canPoison) hero->AddPoison(kStatusStrikeCount);
          if (kind == Kind::canFire) hero->AddFire(kStatusStrikeCount);
          if (kind == Kind::canStun) hero->AddCold(1);
          if (kind == Kind::canLightning) hero->AddLightning(kStatusStrikeCount);
          if (kind == Kind::canWeakness) hero->AddWeak(kStatusStrikeCount);
          if (kind == Kind::canCurse) hero->AddCurse(kStatusStrikeCount);
        }
        co_await Wait(animationCast.duration - sndAttackOffset);
        break;
    }
    // The hero's spikes hurt the enemy after each move that struck the hero.
    if (struck && hero && hero->countSpikes > 0) TakeDamage(hero->countSpikes);
    // Spikes can bring the enemy down in mid-turn. The break drops the remaining moves but still
    // reaches StepBackRoutine, so the hero returns to its place and zooms out.
    if (allLife <= 0) break;
  }
  co_await StepBackRoutine();
}

void Enemy::DealDamage(int amount) {
  if (hero) hero->TakeDamage(amount);
}

// An ally that already has a shield is passed over as long as a hurt one without a shield exists.
void Enemy::ShieldWeakestAlly() {
  Enemy* ally = WeakestAlly(Allies(), LifeRatioOf, [](const Enemy& e) { return e.countShield == 0; });
  if (!ally) return;
  ally->countShield += 1;
  ally->RefreshStatuses();
}

void Enemy::HealWeakestAlly(int amount) {
  if (Enemy* ally = WeakestAlly(Allies(), LifeRatioOf, [](const Enemy&) { return true; })) ally->Heal(amount);
}

// Compares the plain armor amounts, not ratios: with 5, 2 and 2 the second ally gets the armor.
void Enemy::ArmorAlly(int amount) {
  Enemy* least = nullptr;
  for (Enemy* ally : Allies()) {
    if (!least || ally->allArmor < least->allArmor) least = ally;
  }
  if (least) least->GainArmor(amount);
}

void Enemy::PrayForWeakestAlly(int amount) {
  if (Enemy* ally = WeakestAlly(Allies(), MoraleRatioOf, [](const Enemy&) { return true; })) {
    ally->GainMorale(amount);
  }
}
