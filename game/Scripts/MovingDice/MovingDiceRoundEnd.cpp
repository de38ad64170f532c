// Fallen enemies leaving the fight, and the end of a won fight with its stored result.
#include <algorithm>

#include "Scripts/Enemy.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace {

// The third boss of a run raises the difficulty of the runs after it.
constexpr int kBossesForHarderRuns = 3;

void AddToStored(const StoredKeys::IntKey& key, int amount) {
  StoredKeys::Set(key, StoredKeys::Get(key) + amount);
}

}  // namespace

bool MovingDice::DropFallenEnemies() {
  // However an enemy fell (the blow, the blow on every enemy, spikes, its own poison), it leaves at once:
  // nothing may choose it as the target or drive it again.
  std::erase_if(allEnemies, [](const engine::Ref<Enemy>& enemy) { return !enemy || !enemy->IsInFight(); });
  if (!target || !target->IsInFight())
    target = allEnemies.empty() ? engine::Ref<Enemy>() : allEnemies.front();
  if (!allEnemies.empty() || roundEnd) return false;
  EndFight();
  return true;
}

void MovingDice::EndFight() {
  if (hero) StoredKeys::Set(StoredKeys::Life, hero->curLife);
  SetFightPhase(FightPhase::fightOver);
  roundEnd = true;
  StoredKeys::Set(StoredKeys::Map, 1);
  StoredKeys::Set(StoredKeys::MapPosHero, StoredKeys::Get(StoredKeys::MapPosHeroTemp));
  if (hero) {
    hero->GainArmor(-hero->allArmor);
    hero->AddSpikes(-hero->countSpikes);
  }
  switch (typeLevel) {
    case TypeLevel::boss: {
      StoredKeys::Set(StoredKeys::MapBoss, 0);
      AddToStored(StoredKeys::BossDeath, 1);
      const bool harderRuns = StoredKeys::Get(StoredKeys::BossDeath) >= kBossesForHarderRuns;
      if (harderRuns) AddToStored(StoredKeys::MaxDifficult, 1);
      if (!hero || !hero->windowLose) {
        engine::Log::Error("EndFight: the hero has no end window to show after the boss");
        break;
      }
      hero->windowLose->SetActive(true);
      if (harderRuns) {
        if (soundManager) soundManager->InstSound(windowOpen);
        if (auto* animator = hero->windowLose->GetComponent<engine::Animator>()) animator->Play("OpenWindow");
      }
      break;
    }
    case TypeLevel::eliteBattle:
      AddToStored(StoredKeys::BattleHard, 1);
      OpenRewardWindow();
      break;
    case TypeLevel::battle:
      AddToStored(StoredKeys::BattleEasy, 1);
      OpenRewardWindow();
      break;
    case TypeLevel::shop:
    case TypeLevel::chest:
    case TypeLevel::question:
      break;
  }
}
