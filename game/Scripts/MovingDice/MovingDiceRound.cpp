// The play button and the round: the hero's statuses tick, then armour, heal, magic and the blow land at
// fixed times; fallen enemies leave, the board is emptied, a new hand is drawn, the enemies act and the
// next round is dealt.
#include <string>

#include "Scripts/CellField.h"
#include "Scripts/Enemy.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using engine::Ref;
using engine::Routine;
using engine::Wait;

namespace {

constexpr float kRoundStartSeconds = 0.5f;
constexpr float kStepSeconds = 1;
constexpr float kStepInSeconds = 0.2f;
// The hero and the struck enemy stand a hair apart in depth while the blow is struck.
constexpr float kBlowDepth = 0.1f;
// A heal gets 5 per used card of the sub-class's suits for every whole hundred it heals.
constexpr int kHealBonusPerHundred = 5;

void ClearText(const Ref<engine::ui::Text>& label) {
  if (label) label->text.clear();
}

}  // namespace

int MovingDice::HealWithSubClassBonus(const Hero& figure, int heal, int usedHearts, int usedDiamonds) {
  if (figure.heroType != Hero::HeroType::warrior) return heal;
  const bool paladin = figure.warriorType == Hero::WarriorType::paladin;
  const bool lightBringer = figure.warriorType == Hero::WarriorType::light_bringer;
  if (paladin || lightBringer) heal += usedHearts * (heal / 100) * kHealBonusPerHundred;
  if (lightBringer) heal += usedDiamonds * (heal / 100) * kHealBonusPerHundred;
  return heal;
}

void MovingDice::PlayRound() {
  if (!canPlay()) return;
  if (!hero) {
    engine::Log::Error("PlayRound: the run controller has no hero; no round is played");
    return;
  }
  SetFightPhase(FightPhase::round);
  // The free first die locked its cell against lifting until the round is played.
  for (const Ref<CellField>& cell : allField) {
    if (!cell) continue;
    if (auto* image = cell->gameObject().GetComponent<engine::ui::Image>()) image->raycastTarget = true;
  }
  if (soundManager) soundManager->InstSound(startBattle);
  TickHeroStatusesAtPlay();
  if (hero->curLife <= 0) {
    SetFightPhase(FightPhase::fightOver);
    hero->EndRaid();
    return;
  }
  StartRoutine(PlayRoundRoutine());
}

void MovingDice::TickHeroStatusesAtPlay() {
  Hero& figure = *hero;
  if (figure.countPoison > 0) {
    figure.countPoison -= 1;
    // The damage lands at once: the caller reads the new life on return.
    figure.TakeDamage(figure.allLife / 10);
  }
  figure.RefreshStatuses();
  for (int* counter : {&figure.countLight, &figure.countFire, &figure.countWeak}) {
    if (*counter > 0) *counter -= 1;
    figure.RefreshStatuses();
  }
}

Routine MovingDice::PlayRoundRoutine() {
  // The hero, the enemies and the evaluator run their own routines meanwhile; these waits are estimates of
  // theirs, not joins.
  DropFallenEnemies();
  if (CountFilledCells() >= 2) isFirstRoundWithouEnemyTurn = false;
  if (target) {
    ClearText(target->roundAttackTxt);
    ClearText(target->roundMoralTxt);
  }
  if (hero) {
    ClearText(hero->roundShieldTxt);
    ClearText(hero->roundHealTxt);
  }
  ContinueFightIn(FightPhase::round);
  if (anim) anim->Play("StartPlayRound");
  co_await Wait(kRoundStartSeconds);

  if (shadow) shadow->SetActive(true);
  if (maskField) maskField->SetEnabled(true);
  if (cardResult) {
    for (const auto* label : {&cardResult->textResultAttack, &cardResult->textResultArmor,
                              &cardResult->textResultHeal, &cardResult->textResultMagic}) {
      ClearText(*label);
    }
    cardResult->ResetCardHighlights();
  }

  if (hero && roundShield >= 1) {
    hero->GainArmor(roundShield);
    co_await Wait(kStepSeconds);
  }
  if (hero && roundHeal >= 1) {
    const int hearts = cardResult ? cardResult->CountUsedCardsOfSuit(CardSuit::Hearts) : 0;
    const int diamonds = cardResult ? cardResult->CountUsedCardsOfSuit(CardSuit::Diamonds) : 0;
    roundHeal = HealWithSubClassBonus(*hero, roundHeal, hearts, diamonds);
    hero->Heal(roundHeal);
    co_await Wait(kStepSeconds);
  }
  if (hero && roundMoral >= 1) {
    hero->StartRoutine(hero->PlayAnimationRoutine(hero->animationCast));
    co_await Wait(hero->sndCastOffset);
    if (target && target->IsInFight()) target->TakeMoraleDamage(roundMoral);
    co_await Wait(hero->animationCast.duration - hero->sndCastOffset);
  }
  if (hero && roundAttack >= 1) co_await HeroBlowRoutine();

  DropFallenEnemies();
  if (hero) hero->RefreshStatuses();
  EmptyBoard();
  ReturnHandToBagAndDraw();
  if (cardResult) cardResult->ClearExtraMultipliers();
  co_await engine::NextFrame();

  RefreshHandAndBag();
  valueMana = manaPerRound;
  co_await Wait(kStepSeconds);

  // Asked every round, so the relic's icon punches whenever it spares the first round.
  const bool spared = TriggerRelic(TypeRelic::firstRoundNotEnd, isFirstRoundWithouEnemyTurn);
  if (isFirstRoundWithouEnemyTurn && spared) {
    if (!roundEnd && anim) anim->Play("EndPlayRound");
    co_await Wait(kStepSeconds);
  } else {
    co_await EnemiesTurnRoutine();
  }

  StartRoutine(NextRoundRoutine());
  if (!roundEnd && cardResult) cardResult->PlayRedrawSound();
}

Routine MovingDice::HeroBlowRoutine() {
  Hero& figure = *hero;
  // The enemy struck is the target as the blow begins; it keeps its place in the blow even if it falls.
  const Ref<Enemy> struck = target && target->IsInFight() ? target : Ref<Enemy>();
  if (struck) {
    const engine::Vector3 at = struck->attackPos;
    engine::Tweens::Move(struck->transform(), {at.x, at.y, at.z + kBlowDepth}, kStepInSeconds)
        .SetEase(engine::Ease::Linear);
  }
  figure.ZoomInForAttack();
  if (figure.attackPosHero) {
    const engine::Vector3 at = figure.attackPosHero->position();
    engine::Tweens::Move(figure.transform(), {at.x, at.y, at.z - kBlowDepth}, kStepInSeconds)
        .SetEase(engine::Ease::Linear);
  }
  co_await Wait(kStepInSeconds);

  figure.StartRoutine(figure.PlayAnimationRoutine(figure.animationAttack));
  co_await Wait(figure.sndAttackOffset);
  if (figure.soundManager && !figure.attackSnd.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(figure.attackSnd.size()));
    figure.soundManager->InstSound(figure.attackSnd[pick]);
  }
  const bool warrior = figure.heroType == Hero::HeroType::warrior;
  if (warrior && figure.warriorType == Hero::WarriorType::inquisitor) {
    // Taken as handles now: a blow that kills one enemy must not leave the next one dangling.
    const std::vector<Ref<Enemy>> everyone = allEnemies;
    for (const Ref<Enemy>& enemy : everyone) {
      if (enemy && enemy->IsInFight()) enemy->TakeDamage(roundAttack);
    }
  } else if (struck) {
    struck->TakeDamage(roundAttack);
    if (warrior && figure.warriorType == Hero::WarriorType::dark_knight) {
      roundMoral += roundAttack;
      struck->TakeMoraleDamage(roundMoral);
    }
  }
  co_await Wait(figure.animationAttack.duration - figure.sndAttackOffset);

  if (struck && struck->allLife > 0) {
    engine::Tweens::Move(struck->transform(), struck->startPosHero, kStepInSeconds)
        .SetEase(engine::Ease::Linear);
  }
  if (figure.startPosHero) {
    engine::Tweens::Move(figure.transform(), figure.startPosHero->position(), kStepInSeconds)
        .SetEase(engine::Ease::Linear);
  }
  figure.ZoomOutAfterAttack();
  co_await Wait(kStepSeconds);
}

void MovingDice::ContinueFightIn(FightPhase phase) {
  if (fightPhase != FightPhase::fightOver) SetFightPhase(phase);
}
