/*
 * Chooses enemy templates from stored map progress, creates them off to the side and walks them to
 * their slots. Each spawn method empties the controller's enemy list, sets enemyPositions, creates
 * enemies through SpawnAt and starts EnterEnemiesRoutine. That routine works from the same two
 * lists, pairing enemy i with marker i, so both must be ready before it starts. Stored numbers out
 * of range are logged and replaced by usable ones, so a damaged record does not stop the fight
 * from being set up.
 */
#include "Scripts/EnemiesManager.h"

#include <algorithm>
#include <string>

#include "Scripts/Enemy.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Ease;
using engine::Log;
using engine::Routine;
using engine::Wait;

namespace {

constexpr float kHiddenSeconds = 1;
constexpr float kWalkSeconds = 0.5f;
constexpr float kBarsSeconds = 0.2f;
constexpr float kFootstepSeconds = 0.3f;

std::string Number(int value) {
  return std::to_string(value);
}

// Scales every child of the enemy's own UI.
void ScaleCanvasChildren(Enemy& enemy, engine::Vector3 scale, float seconds) {
  if (!enemy.canvas) return;
  for (const auto& child : enemy.canvas->children()) {
    if (seconds <= 0) {
      child->transform().localScale = scale;
    } else {
      engine::Tweens::Scale(child->transform(), scale, seconds).SetEase(Ease::Linear);
    }
  }
}

}  // namespace

// --- lists by map level ---

int EnemiesManager::BackgroundsOf(int mapLevel) {
  switch (mapLevel) {
    case 0:
      return kForestBackgrounds;
    case 1:
      return kVillageBackgrounds;
    case 2:
      return kSwampBackgrounds;
    default:
      return 0;
  }
}

EnemiesManager::TemplateList* EnemiesManager::PoolFor(int mapLevel, int background) {
  // Backgrounds count from 1. BackgroundsOf gives 0 for an unknown map level, so this test rejects
  // bad levels as well, and the last branch below is reached for level 2 alone.
  if (background < 1 || background > BackgroundsOf(mapLevel)) return nullptr;
  TemplateList* forest[] = {&enemiesForest_1, &enemiesForest_2, &enemiesForest_3,
                            &enemiesForest_4, &enemiesForest_5, &enemiesForest_6};
  TemplateList* village[] = {&enemiesVillage_1, &enemiesVillage_2, &enemiesVillage_3,
                             &enemiesVillage_4, &enemiesVillage_5, &enemiesVillage_6};
  TemplateList* swamp[] = {&enemiesSwamp_1, &enemiesSwamp_2, &enemiesSwamp_3,
                           &enemiesSwamp_4, &enemiesSwamp_5, &enemiesSwamp_6};
  TemplateList** lists = mapLevel == 0 ? forest : mapLevel == 1 ? village : swamp;
  return lists[background - 1];
}

EnemiesManager::Waves* EnemiesManager::WavesFor(int mapLevel) {
  Waves* lists[] = {&listsOfWaves_1, &listsOfWaves_2, &listsOfWaves_3};
  // Null is for levels outside 0 to 2. The spawn methods dereference the result unchecked because
  // they pass a level from StoredMapLevel, which is in range.
  return mapLevel >= 0 && mapLevel < kMapLevels ? lists[mapLevel] : nullptr;
}

EnemiesManager::TemplateList* EnemiesManager::BossesFor(int mapLevel) {
  TemplateList* lists[] = {&forestBoss, &villageBoss, &swampBoss};
  return mapLevel >= 0 && mapLevel < kMapLevels ? lists[mapLevel] : nullptr;
}

EnemiesManager::TemplateList* EnemiesManager::ElitesFor(int mapLevel) {
  TemplateList* lists[] = {&forestElite, &villageElite, &swampElite};
  return mapLevel >= 0 && mapLevel < kMapLevels ? lists[mapLevel] : nullptr;
}

int EnemiesManager::StoredMapLevel() {
  const int stored = StoredKeys::Get(StoredKeys::MapLevel);
  if (stored >= 0 && stored < kMapLevels) return stored;
  // Takes the nearest level: -1 becomes 0 and 7 becomes 2. The stored record is not corrected.
  const int chosen = std::clamp(stored, 0, kMapLevels - 1);
  Log::Error("EnemiesManager: stored MapLevel " + Number(stored) + " is not 0 to 2; map level " +
             Number(chosen) + " is used");
  return chosen;
}

// --- spawns ---

void EnemiesManager::BeginSpawn() {
  if (!mainScript) {
    Log::Error("EnemiesManager: no run controller; nothing is spawned");
    return;
  }
  if (mainScript->field) mainScript->field->SetActive(true);
  mainScript->allEnemies.clear();
}

// A failure here costs one enemy, not the fight: it is logged and the caller carries on.
// enemyPositions must already be set for this spawn.
void EnemiesManager::SpawnAt(const engine::PrefabHandle& prefab, int slot) {
  if (!prefab) {
    Log::Error("EnemiesManager: an empty enemy template at slot " + Number(slot) + "; it is skipped");
    return;
  }
  if (slot >= static_cast<int>(enemyPositions.size()) || !enemyPositions[slot]) {
    Log::Error("EnemiesManager: no slot marker " + Number(slot) + " for " + prefab->name + "; it is skipped");
    return;
  }
  // Only x is shifted: a marker at x 2 gives a start at x 12, and the walk-in later brings the
  // enemy back to 2.
  const engine::Vector3 place =
      enemyPositions[slot]->transform().position() + engine::Vector3{kWalkInDistance, 0, 0};
  engine::SceneObject& object = engine::Instantiate(*prefab, nullptr, place);
  Enemy* enemy = object.GetComponent<Enemy>();
  // The component can be checked only on a created object, so a template without Enemy has to be
  // removed again.
  if (!enemy) {
    Log::Error("EnemiesManager: template " + prefab->name + " has no Enemy; it is removed");
    engine::Destroy(object);
    return;
  }
  // The controller link is set before the enemy is registered, so an entry added here already has
  // it.
  enemy->movingDice = mainScript;
  mainScript->allEnemies.emplace_back(enemy);
}

void EnemiesManager::SpawnWave() {
  const int mapLevel = StoredMapLevel();
  currentWaves = *WavesFor(mapLevel);
  const int background = StoredKeys::Get(StoredKeys::MapLevelBackground);
  // The chosen pool is copied into enemyPool, which is why an unknown background can fall back on
  // the pool of the previous fight.
  if (TemplateList* pool = PoolFor(mapLevel, background)) {
    enemyPool = *pool;
  } else {
    Log::Warning("EnemiesManager: background " + Number(background) + " is not one of map level " +
                 Number(mapLevel) + "; the pool of the previous fight stays");
  }
  // The search stops at the first pool that holds templates. If none does, enemyPool stays empty
  // and the spawn loop below is skipped.
  if (enemyPool.empty()) {
    // No previous pool to keep (or an empty one): the first non-empty pool of the map level.
    for (int b = 1; b <= BackgroundsOf(mapLevel) && enemyPool.empty(); ++b) enemyPool = *PoolFor(mapLevel, b);
    Log::Error("EnemiesManager: no enemies for background " + Number(background) + " of map level " +
               Number(mapLevel) + (enemyPool.empty() ? "; nothing is spawned" : "; another pool is used"));
  }
  BeginSpawn();
  if (!mainScript) return;

  const int stage = StoredKeys::Get(StoredKeys::MapLevelStage);
  int count = 1;
  if (currentWaves.waves.empty()) {
    Log::Error("EnemiesManager: map level " + Number(mapLevel) + " has no waves; a wave of 1 is used");
  } else {
    const int last = static_cast<int>(currentWaves.waves.size()) - 1;
    // With four waves, a stage of 6 uses index 3, the last wave. The empty list is handled above
    // because std::clamp needs a lower bound no greater than the upper one.
    const int index = std::clamp(stage, 0, last);
    if (index != stage) {
      Log::Error("EnemiesManager: stored MapLevelStage " + Number(stage) + " is not 0 to " + Number(last) +
                 "; wave " + Number(index) + " is used");
    }
    const std::vector<int>& counts = currentWaves.waves[index].countEnemyInWave;
    // A wave without counts reads as 0, which the clamp raises to 1 and the check below logs; a
    // count of 5 becomes 3.
    const int stored = counts.empty() ? 0 : counts[0];
    count = std::clamp(stored, 1, kMaxWaveSize);
    if (count != stored) {
      Log::Error("EnemiesManager: wave " + Number(index) + " holds " + Number(stored) +
                 " enemies, not 1 to 3; a wave of " + Number(count) + " is used");
    }
  }
  // Set before the loop, since both SpawnAt and the walk-in take their places from it.
  enemyPositions = count == 1 ? enemiePosition_1 : count == 2 ? enemiePosition_2 : enemiePosition_3;
  if (!enemyPool.empty()) {
    for (int i = 0; i < count; ++i) {
      // Each slot draws on its own, so one wave can hold the same enemy more than once.
      SpawnAt(enemyPool[engine::Random::Range(0, static_cast<int>(enemyPool.size()))], i);
    }
  }
  // Started even when nothing was spawned; the steps over the enemies then do nothing, while the
  // footsteps still run.
  StartRoutine(EnterEnemiesRoutine());
}

void EnemiesManager::SpawnBoss() {
  BeginSpawn();
  if (!mainScript) return;
  enemyPositions = enemiePosition_1;
  const int mapLevel = StoredMapLevel();
  const TemplateList& bosses = *BossesFor(mapLevel);
  const int stored = StoredKeys::Get(StoredKeys::MapBoss);
  if (bosses.empty()) {
    Log::Error("EnemiesManager: map level " + Number(mapLevel) + " has no boss; nothing is spawned");
  } else {
    const int last = static_cast<int>(bosses.size());
    // MapBoss counts from 1, so 2 takes bosses[1]. With three bosses a stored 5 becomes 3.
    const int boss = std::clamp(stored, 1, last);
    if (boss != stored) {
      Log::Error("EnemiesManager: stored MapBoss " + Number(stored) + " is not 1 to " + Number(last) +
                 "; boss " + Number(boss) + " is used");
    }
    SpawnAt(bosses[boss - 1], 0);
  }
  StartRoutine(EnterEnemiesRoutine());
}

// Unlike the boss, the elite is drawn at random, so no stored choice needs checking beyond the map
// level.
void EnemiesManager::SpawnElite() {
  BeginSpawn();
  if (!mainScript) return;
  enemyPositions = enemiePosition_1;
  const int mapLevel = StoredMapLevel();
  const TemplateList& elites = *ElitesFor(mapLevel);
  if (elites.empty()) {
    Log::Error("EnemiesManager: map level " + Number(mapLevel) + " has no elite; nothing is spawned");
  } else {
    SpawnAt(elites[engine::Random::Range(0, static_cast<int>(elites.size()))], 0);
  }
  StartRoutine(EnterEnemiesRoutine());
}

// --- the walk-in ---

Routine EnemiesManager::EnterEnemiesRoutine() {
  // Each step reads the list anew: an enemy destroyed meanwhile is skipped.
  auto forEachEnemy = [this](auto action) {
    if (!mainScript) return;
    // The loop runs over a copy, so an action that changes allEnemies cannot disturb it.
    const std::vector<engine::Ref<Enemy>> enemies = mainScript->allEnemies;
    for (size_t i = 0; i < enemies.size(); ++i) {
      // Skipped entries still count in i, so the remaining enemies keep their own markers as long
      // as the list itself is unchanged.
      if (enemies[i] && !enemies[i]->isDying) action(*enemies[i], static_cast<int>(i));
    }
  };
  // The enemy's own UI shrinks to zero at once and stays hidden through the wait and the walk.
  forEachEnemy([](Enemy& enemy, int) { ScaleCanvasChildren(enemy, engine::Vector3{}, 0); });
  co_await Wait(kHiddenSeconds);

  // The handle is kept because the footsteps loop has no end of its own and must be stopped after
  // the walk.
  footstepsRoutine = StartRoutine(FootstepsRoutine());
  forEachEnemy([this](Enemy& enemy, int i) {
    if (i >= static_cast<int>(enemyPositions.size()) || !enemyPositions[i]) return;
    const engine::Vector3 place = enemyPositions[i]->transform().position();
    engine::Transform& body = enemy.transform();
    const engine::Vector3 from = body.position();
    // Only x moves; y and z stay as they were at the spawn.
    engine::Tweens::Move(body, {place.x, from.y, from.z}, kWalkSeconds).SetEase(Ease::Linear);
    enemy.startPosHero = place;
    // Without an attack marker the enemy's own place stands in for it.
    enemy.attackPos = attackPos ? attackPos->position() : place;
  });
  co_await Wait(kWalkSeconds);

  // The wait above lasts as long as the move, so the footsteps end and the idle animation starts
  // on arrival.
  StopRoutine(footstepsRoutine);
  forEachEnemy([](Enemy& enemy, int) {
    if (enemy.anim) enemy.anim->SetAnimationName(enemy.animationIdle.name);
    ScaleCanvasChildren(enemy, engine::Vector3::One(), kBarsSeconds);
  });
  co_await Wait(kBarsSeconds);

  // Moves are shown last, once the time for the UI to grow back has passed.
  forEachEnemy([](Enemy& enemy, int) { enemy.ShowMoves(); });
}

Routine EnemiesManager::FootstepsRoutine() {
  while (true) {
    if (mainScript && mainScript->soundManager && !mainScript->moveLevel.empty()) {
      const auto& clips = mainScript->moveLevel;
      mainScript->soundManager->InstSound(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
    }
    // The wait sits outside the sound check, so the loop still pauses when there is nothing to
    // play; otherwise it would spin without ever yielding.
    co_await Wait(kFootstepSeconds);
  }
}
