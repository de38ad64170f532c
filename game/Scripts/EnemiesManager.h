#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

class MovingDice;
struct EnemyDataSet;

// Puts the enemies of a fight on the battle field: a wave of one to three ordinary enemies, an elite or a
// boss, created from templates to the right of their places and walked in with footsteps.
class EnemiesManager : public engine::Behaviour<EnemiesManager> {
 public:
  struct Wave {
    // Entry 0 is the number of enemies of the wave, 1 to 3; further entries are not read.
    std::vector<int> countEnemyInWave;
  };
  struct Waves {
    // Indexed by the stored "MapLevelStage".
    std::vector<Wave> waves;
  };
  using TemplateList = std::vector<engine::PrefabHandle>;

  static constexpr int kMapLevels = 3;
  static constexpr int kMaxWaveSize = 3;
  // Backgrounds a node of each map level can have (village and swamp never use 5 and 6).
  static constexpr int kForestBackgrounds = 6;
  static constexpr int kVillageBackgrounds = 4;
  static constexpr int kSwampBackgrounds = 4;
  static constexpr int kBossesPerMap = 3;
  // Enemies start this far to the right of their places.
  static constexpr float kWalkInDistance = 10;

  // --- scene links and lists, in declaration order ---
  engine::Ref<engine::Transform> attackPos;
  TemplateList forestBoss;
  TemplateList villageBoss;
  TemplateList swampBoss;
  TemplateList forestElite;
  TemplateList villageElite;
  TemplateList swampElite;
  // The slot markers in use; set by each spawn.
  std::vector<engine::Ref<engine::SceneObject>> enemyPositions;
  // Slot markers for waves of one, two and three; entry i is the place of enemy i.
  std::vector<engine::Ref<engine::SceneObject>> enemiePosition_1;
  std::vector<engine::Ref<engine::SceneObject>> enemiePosition_2;
  std::vector<engine::Ref<engine::SceneObject>> enemiePosition_3;
  engine::Ref<MovingDice> mainScript;
  // The ordinary enemies in use; set by SpawnWave.
  TemplateList enemyPool;
  TemplateList enemiesForest_1, enemiesForest_2, enemiesForest_3, enemiesForest_4, enemiesForest_5,
      enemiesForest_6;
  TemplateList enemiesVillage_1, enemiesVillage_2, enemiesVillage_3, enemiesVillage_4, enemiesVillage_5,
      enemiesVillage_6;
  TemplateList enemiesSwamp_1, enemiesSwamp_2, enemiesSwamp_3, enemiesSwamp_4, enemiesSwamp_5, enemiesSwamp_6;
  Waves listsOfWaves_1;
  Waves listsOfWaves_2;
  Waves listsOfWaves_3;
  Waves currentWaves;
  engine::RoutineHandle footstepsRoutine;

  // An ordinary fight: a wave from the pool of the stored map level and background.
  void SpawnWave();
  // An elite fight: one random elite of the stored map level.
  void SpawnElite();
  // A boss fight: the boss "MapBoss" of the stored map level.
  void SpawnBoss();
  engine::Routine EnterEnemiesRoutine();
  engine::Routine FootstepsRoutine();

  // Fills the template lists, pools and waves of the three map levels from checked enemy data (one template
  // object per enemy, shared by every list that names it).
  void FillFromData(const EnemyDataSet& data);

  // The pool of a map level (0 to 2) and background (1 to 6); null outside those ranges.
  TemplateList* PoolFor(int mapLevel, int background);
  // Number of backgrounds a map level's nodes can have.
  static int BackgroundsOf(int mapLevel);
  Waves* WavesFor(int mapLevel);
  TemplateList* BossesFor(int mapLevel);
  TemplateList* ElitesFor(int mapLevel);

 private:
  // The stored map level, checked: out of range is logged and clamped to the nearest level.
  static int StoredMapLevel();
  // Empties the controller's enemy list and shows the battle field.
  void BeginSpawn();
  // Creates one enemy from a template at its slot (10 units to the right) and registers it.
  void SpawnAt(const engine::PrefabHandle& prefab, int slot);
};
