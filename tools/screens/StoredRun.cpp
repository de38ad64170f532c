/*
 * Writes a whole run into the running save store under the game's own keys, so a scene loaded
 * afterwards finds it as a saved run.
 */
#include "StoredRun.h"

#include "Scripts/Help/StoredKeys.h"

void Store(const StoredRun& run) {
  // The count is stored beside entries numbered from 0. Entries past it from a longer run are not
  // removed, which doesn't matter in the fresh store each screen begins with.
  StoredKeys::Set(StoredKeys::DiceCount, static_cast<int>(run.collection.size()));
  for (int n = 0; n < static_cast<int>(run.collection.size()); ++n) {
    StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(run.collection[n].type));
    StoredKeys::Set(StoredKeys::DiceValue(n), run.collection[n].value);
    StoredKeys::Set(StoredKeys::DiceCurValue(n), 0);
    StoredKeys::Set(StoredKeys::DiceCost(n), run.collection[n].cost);
  }
  StoredKeys::Set(StoredKeys::SkillCount, static_cast<int>(run.relics.size()));
  for (int i = 0; i < static_cast<int>(run.relics.size()); ++i)
    StoredKeys::Set(StoredKeys::Skill(i), static_cast<int>(run.relics[i]));
  StoredKeys::Set(StoredKeys::Gold, run.gold);
  StoredKeys::Set(StoredKeys::Life, run.life);
  StoredKeys::Set(StoredKeys::MapLevel, run.mapLevel);
  StoredKeys::Set(StoredKeys::Map, run.map);
  StoredKeys::Set(StoredKeys::MapLevelBackground, 1);
  StoredKeys::Set(StoredKeys::MapLevelStage, run.stage);
  StoredKeys::Set(StoredKeys::MapPosHero, run.position);
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, run.pending);
  StoredKeys::Set(StoredKeys::BossDeath, run.bossDeath);
  StoredKeys::Set(StoredKeys::HeroLevel, run.heroLevel);
  // Set for every stored run, the default one of the menu screens included.
  StoredKeys::Set(StoredKeys::Continue, 1);
}
