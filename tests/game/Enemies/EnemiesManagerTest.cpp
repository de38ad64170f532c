// Spawning waves, elites and bosses from the stored map state, and the walk-in.
#include "EnemyTestSupport.h"

namespace enemy_test {
namespace {

// A fight scene with an EnemiesManager whose slots, waves and pools are small enough to predict
// each spawn. A test calls Store to set the map state, then a Spawn method of the manager, and
// reads the result from the controller's enemy list.
struct ManagerRig {
  EnemyRig rig;
  EnemiesManager* manager = nullptr;
  PrefabHandle grunt = EnemyFigure::Prefab(Template("grunt"));
  PrefabHandle brute = EnemyFigure::Prefab(Template("brute"));
  PrefabHandle ent = EnemyFigure::Prefab(Template("ent", EnemyBehaviour::ent));
  // The lambda is called on the spot to give the golem a start armour before its prefab is made.
  PrefabHandle golem = EnemyFigure::Prefab([] {
    EnemyTemplate t = Template("golem", EnemyBehaviour::golem);
    t.armor = 5;
    return t;
  }());
  PrefabHandle ogre = EnemyFigure::Prefab(Template("ogre", EnemyBehaviour::ogre));

  // setUp runs last within the build, so a test can replace lists that were filled with the
  // defaults above.
  explicit ManagerRig(const std::function<void(EnemiesManager&)>& setUp = {}) {
    rig.Build([&] {
      manager = &NewObject("Enemies").AddComponent<EnemiesManager>();
      manager->mainScript = rig.controller;
      auto marker = [](const std::string& name, float x) {
        SceneObject& object = NewObject(name);
        object.transform().localPosition = {x, -1, 0};
        return Ref<SceneObject>(object);
      };
      // There is one list of slots per group size: a single enemy stands at 4, a pair at 3 and 5,
      // three at 2, 4 and 6.
      manager->enemiePosition_1 = {marker("P1_0", 4)};
      manager->enemiePosition_2 = {marker("P2_0", 3), marker("P2_1", 5)};
      manager->enemiePosition_3 = {marker("P3_0", 2), marker("P3_1", 4), marker("P3_2", 6)};
      manager->attackPos = &NewObject("AttackPos").transform();
      manager->attackPos->localPosition = {1, -1, 0};
      // These are the waves of map level 0, picked by stage: 1, 2 and 3 enemies. The first number
      // of a wave is its size; the 9 behind the 3 neither adds enemies nor causes a log entry.
      manager->listsOfWaves_1.waves = {EnemiesManager::Wave{{1}}, EnemiesManager::Wave{{2}},
                                       EnemiesManager::Wave{{3, 9}}};
      manager->listsOfWaves_2.waves = {EnemiesManager::Wave{{2}}};
      manager->listsOfWaves_3.waves = {EnemiesManager::Wave{{1}}};
      // Pools with a single prefab make the spawned enemy certain without scripting the draw,
      // while background 6 has two so that a draw can be seen. Pools not named here stay empty,
      // which the fallback tests need.
      manager->enemiesForest_1 = {grunt};
      manager->enemiesForest_2 = {brute};
      manager->enemiesForest_6 = {grunt, brute};
      manager->enemiesVillage_1 = {brute};
      manager->enemiesSwamp_2 = {grunt};
      // Each level lists the same bosses in another order, so a wrong level or a wrong index gives
      // a different boss in the tested cases.
      manager->forestBoss = {ent, golem, ogre};
      manager->villageBoss = {golem, ogre, ent};
      manager->swampBoss = {ogre, ent, golem};
      manager->forestElite = {brute};
      manager->villageElite = {grunt, brute};
      manager->swampElite = {brute};
      rig.controller->moveLevel = {MakeClip("step", 0.1f)};
      if (setUp) setUp(*manager);
    });
  }

  // Map level 0 is the forest, 1 the village and 2 the swamp. The stage counts from 0, but the
  // boss counts from 1, so the default of 0 suits only spawns that do not read it.
  void Store(int mapLevel, int background, int stage, int boss = 0) {
    StoredKeys::Set(StoredKeys::MapLevel, mapLevel);
    StoredKeys::Set(StoredKeys::MapLevelBackground, background);
    StoredKeys::Set(StoredKeys::MapLevelStage, stage);
    StoredKeys::Set(StoredKeys::MapBoss, boss);
  }

  // The pointers are taken from the controller's list at this moment; fetch them again after
  // another spawn, which replaces the enemies.
  std::vector<Enemy*> Enemies() const {
    std::vector<Enemy*> enemies;
    for (const auto& enemy : rig.controller->allEnemies) enemies.push_back(enemy.get());
    return enemies;
  }

  // Works for grunt and brute, whose names have exactly five letters: "brute_idle" gives "brute".
  // A shorter name such as ent would drag part of the suffix along.
  std::string TemplateOf(const Enemy* enemy) const { return enemy->animationIdle.name.substr(0, 5); }
};

TEST(EnemiesManager, AWaveOfTwoStandsTenUnitsRightOfTheSecondSlotsAndWalksIn) {
  ManagerRig m;
  m.Store(0, 2, 1);
  m.manager->SpawnWave();
  ASSERT_EQ(m.Enemies().size(), 2u);
  EXPECT_TRUE(m.rig.controller->field->activeSelf());
  const auto enemies = m.Enemies();
  // The slots at 3 and 5 are moved 10 to the right, giving 13 and 15.
  EXPECT_EQ(enemies[0]->transform().position(), (Vector3{13, -1, 0}));
  EXPECT_EQ(enemies[1]->transform().position(), (Vector3{15, -1, 0}));
  for (Enemy* enemy : enemies) {
    EXPECT_EQ(enemy->movingDice.get(), m.rig.controller);
    EXPECT_EQ(m.TemplateOf(enemy), "brute");
    // The bars and icons under the canvas are scaled to 0, which hides them until the walk is
    // over.
    for (const auto& child : enemy->canvas->children()) EXPECT_EQ(child->transform().localScale, Vector3{});
  }
  EXPECT_EQ(m.manager->enemyPositions.size(), 2u);

  // The walk starts 1 s after the spawn; the checks at 0.98 s and 1.03 s enclose that moment.
  m.rig.Seconds(0.98);
  EXPECT_EQ(enemies[0]->transform().position().x, 13);
  EXPECT_EQ(m.rig.Played("step"), 0);
  m.rig.Seconds(0.05);
  EXPECT_EQ(m.rig.Played("step"), 1);
  m.rig.Seconds(0.5);
  EXPECT_NEAR(enemies[0]->transform().position().x, 3, 1e-4);
  EXPECT_NEAR(enemies[1]->transform().position().x, 5, 1e-4);
  EXPECT_EQ(enemies[1]->transform().position().y, -1);
  // The slot itself becomes the enemy's home position, not the point to the right where it was
  // spawned.
  EXPECT_EQ(enemies[1]->startPosHero, (Vector3{5, -1, 0}));
  EXPECT_EQ(enemies[0]->attackPos, (Vector3{1, -1, 0}));
  EXPECT_EQ(m.rig.Played("step"), 2);  // at the start of the walk and 0.3 s later
  EXPECT_EQ(enemies[0]->anim->AnimationName(), "brute_idle");
  m.rig.Seconds(0.2);
  // About 1.7 s after the spawn the bars are back at full size.
  for (const auto& child : enemies[0]->canvas->children())
    EXPECT_EQ(child->transform().localScale, Vector3::One());
  m.rig.Seconds(2);
  EXPECT_EQ(m.rig.Played("step"), 2);  // stopped with the walk
}

TEST(EnemiesManager, AnEnemyDyingBeforeTheWalkStaysWhereItIsAndShowsNoMoves) {
  ManagerRig m;
  m.Store(0, 2, 1);
  m.manager->SpawnWave();
  const auto enemies = m.Enemies();
  ASSERT_EQ(enemies.size(), 2u);
  // Held by a Ref, so that the check near the end can tell whether the enemy still exists.
  const Ref<Enemy> dying = enemies[0];
  m.rig.Seconds(0.9);        // still hidden, just before the walk
  dying->dissapearTime = 5;  // still there when the walk-in ends
  dying->Die();
  m.rig.Seconds(0.7);  // the walk is over, the bars grow back
  // It stays at its spawn point 13 while its neighbour has reached slot 5.
  EXPECT_EQ(dying->transform().position().x, 13);
  EXPECT_NEAR(enemies[1]->transform().position().x, 5, 1e-4);
  m.rig.Seconds(1.5);  // every intent icon has been shown
  ASSERT_TRUE(dying);
  // Its planned moves' icons grew with the plan; the others stay at scale 0 without the show.
  EXPECT_EQ(dying->moveStatus.back()->transform().localScale, Vector3{});
  EXPECT_EQ(enemies[1]->moveStatus.back()->transform().localScale, Vector3::One());
}

TEST(EnemiesManager, TheIntentIconsStartOnlyAfterTheBarsHaveGrownBack) {
  ManagerRig m;
  m.Store(0, 1, 0);
  m.manager->SpawnWave();
  Enemy* enemy = m.Enemies().at(0);
  m.rig.Frame();  // the enemy's first plan
  const Ref<SceneObject> lastIcon = enemy->moveStatus.back();
  ASSERT_FALSE(lastIcon->activeSelf());  // never planned: it stays at scale 0 until the show
  // Stops shortly before the icons begin at 1.7 s, when the last one must still be at scale 0.
  m.rig.Seconds(1.67);
  EXPECT_EQ(lastIcon->transform().localScale, Vector3{});
  // Icon k starts 1.7 + 0.1 k seconds after the spawn and takes timeMove.
  m.rig.Seconds(0.7);
  // The icons grow one after another, so around 2.4 s the last one is not yet half grown; 0.3 s
  // later it is complete.
  EXPECT_LT(lastIcon->transform().localScale.x, 0.5f);
  m.rig.Seconds(0.3);
  EXPECT_EQ(lastIcon->transform().localScale, Vector3::One());
}

TEST(EnemiesManager, EnemiesOfAWaveAreDrawnIndependently) {
  ManagerRig m;
  m.Store(0, 6, 2);
  // One number is used per enemy as an index into the pool of grunt and brute: 1, 1, 0 gives
  // brute, brute, grunt. Drawing the same prefab twice is allowed and yields two separate enemies.
  Random::ScriptInts({1, 1, 0});
  m.manager->SpawnWave();
  const auto enemies = m.Enemies();
  ASSERT_EQ(enemies.size(), 3u);
  EXPECT_EQ(m.TemplateOf(enemies[0]), "brute");
  EXPECT_EQ(m.TemplateOf(enemies[1]), "brute");
  EXPECT_EQ(m.TemplateOf(enemies[2]), "grunt");
  EXPECT_NE(enemies[0], enemies[1]);
  // The third slot is at 6, so the enemy appears at 16.
  EXPECT_EQ(enemies[2]->transform().position().x, 16);
}

TEST(EnemiesManager, ABackgroundOutsideTheMapLevelKeepsThePreviousPool) {
  ManagerRig m;
  m.Store(0, 2, 0);
  m.manager->SpawnWave();
  m.rig.Seconds(3);
  // Only messages of the second spawn may count below.
  Log::Clear();
  m.Store(1, 6, 0);  // village nodes never have background 6
  m.manager->SpawnWave();
  ASSERT_EQ(m.Enemies().size(), 2u);  // the village wave, from the forest pool of the last fight
  EXPECT_EQ(m.TemplateOf(m.Enemies()[0]), "brute");
  // The wave list has changed to that of the village, which holds one wave; just the enemy pool
  // was kept.
  EXPECT_EQ(m.manager->currentWaves.waves.size(), 1u);
  EXPECT_EQ(LogCount("background 6 is not one of map level 1"), 1);
}

// The manager has not spawned before, so there is no earlier pool to keep. The swamp's only filled
// pool is that of background 2, hence the grunt.
TEST(EnemiesManager, WithNoPoolToKeepAnotherPoolOfTheMapLevelIsUsed) {
  ManagerRig m;
  m.Store(2, 1, 0);  // swamp background 1 has no enemies in this scene
  Log::Clear();
  m.manager->SpawnWave();
  ASSERT_EQ(m.Enemies().size(), 1u);
  EXPECT_EQ(m.TemplateOf(m.Enemies()[0]), "grunt");
  EXPECT_EQ(LogCount("no enemies for background 1 of map level 2"), 1);
}

struct StoredCase {
  const char* name;
  int mapLevel, background, stage, boss;
  // What is spawned: the wave's size and (for a boss) its kind.
  size_t count;
  // An empty text means that the manager must log nothing for this case.
  const char* logged;
};

class StoredIndices : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredIndices, OutOfRangeIsLoggedAndASafeChoiceMade) {
  const StoredCase& c = GetParam();
  ManagerRig m;
  m.Store(c.mapLevel, c.background, c.stage, c.boss);
  Log::Clear();
  // A stage of -1 marks the boss cases, since a boss value of 0 is itself one of the bad values to
  // try. The in-range boss case also shows that SpawnBoss does not complain about that stage.
  if (c.boss == 0 && c.stage >= 0) {
    m.manager->SpawnWave();
  } else {
    m.manager->SpawnBoss();
  }
  EXPECT_EQ(m.Enemies().size(), c.count);
  if (*c.logged) {
    EXPECT_EQ(LogCount(c.logged), 1) << c.name;
  } else {
    EXPECT_EQ(LogCount("EnemiesManager"), 0) << c.name;
  }
}

// A value outside its range is moved to the nearest end: stage 7 becomes wave 2 with 3 enemies,
// map level 5 becomes 2, and map level -3 becomes 0, where stage 1 has 2 enemies.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredIndices,
    ::testing::Values(
        StoredCase{"InRange", 0, 1, 2, 0, 3, ""},
        StoredCase{"StageTooHigh", 0, 1, 7, 0, 3, "stored MapLevelStage 7 is not 0 to 2; wave 2"},
        StoredCase{"MapLevelTooHigh", 5, 2, 0, 0, 1, "stored MapLevel 5 is not 0 to 2; map level 2"},
        StoredCase{"MapLevelNegative", -3, 1, 1, 0, 2, "stored MapLevel -3 is not 0 to 2; map level 0"},
        StoredCase{"BossZero", 0, 1, -1, 0, 1, "stored MapBoss 0 is not 1 to 3; boss 1"},
        StoredCase{"BossTooHigh", 1, 1, -1, 9, 1, "stored MapBoss 9 is not 1 to 3; boss 3"},
        StoredCase{"BossInRange", 2, 1, -1, 2, 1, ""}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST(EnemiesManager, AWaveSizeOutsideOneToThreeIsLoggedAndClamped) {
  ManagerRig m([](EnemiesManager& manager) {
    // The first wave asks for too many enemies and the second names no size at all; they end up
    // with 3 and 1.
    manager.listsOfWaves_1.waves = {EnemiesManager::Wave{{5}}, EnemiesManager::Wave{{}}};
  });
  m.Store(0, 1, 0);
  Log::Clear();
  m.manager->SpawnWave();
  EXPECT_EQ(m.Enemies().size(), 3u);
  EXPECT_EQ(LogCount("wave 0 holds 5 enemies, not 1 to 3"), 1);
  // Lets the first walk-in finish before the next spawn.
  m.rig.Seconds(3);
  m.Store(0, 1, 1);
  m.manager->SpawnWave();
  EXPECT_EQ(m.Enemies().size(), 1u);
}

TEST(EnemiesManager, BossesComeFromTheMapLevelsListAtMapBoss) {
  struct Case {
    int mapLevel, boss;
    const char* kind;
  };
  // The stored boss is one more than the index in the level's list: boss 3 of the forest is entry
  // 2, the ogre, and boss 2 of the swamp is entry 1, the ent.
  for (const Case& c : {Case{0, 1, "ent"}, Case{0, 3, "ogre"}, Case{1, 1, "golem"}, Case{2, 2, "ent"}}) {
    ManagerRig m;
    m.Store(c.mapLevel, 1, 0, c.boss);
    m.manager->SpawnBoss();
    ASSERT_EQ(m.Enemies().size(), 1u);
    Enemy* boss = m.Enemies()[0];
    const std::string kind = c.kind;
    // A cast that gives null means another class, so the three checks together pin down the exact
    // boss.
    EXPECT_EQ(dynamic_cast<BossEnt*>(boss) != nullptr, kind == "ent");
    EXPECT_EQ(dynamic_cast<BossGolem*>(boss) != nullptr, kind == "golem");
    EXPECT_EQ(dynamic_cast<BossOgre*>(boss) != nullptr, kind == "ogre");
    // A boss uses the single slot at 4, which puts its spawn point at 14 and its home position
    // back at 4.
    EXPECT_EQ(boss->transform().position(), (Vector3{14, -1, 0}));
    m.rig.Seconds(1.6);
    EXPECT_EQ(boss->startPosHero, (Vector3{4, -1, 0}));
  }
}

TEST(EnemiesManager, AnEliteStandsAtTheSingleSlot) {
  ManagerRig m;
  m.Store(1, 1, 0);
  // Picks entry 1 of the village elites, the brute; entry 0 would be the grunt.
  Random::ScriptInts({1});
  m.manager->SpawnElite();
  ASSERT_EQ(m.Enemies().size(), 1u);
  EXPECT_EQ(m.TemplateOf(m.Enemies()[0]), "brute");
  EXPECT_EQ(m.Enemies()[0]->transform().position(), (Vector3{14, -1, 0}));
}

TEST(EnemiesManager, ASpawnReplacesTheEnemiesOfTheLastFight) {
  ManagerRig m;
  m.Store(0, 2, 1);
  m.manager->SpawnWave();
  m.rig.Seconds(2);
  m.Store(0, 1, 0);
  m.manager->SpawnElite();
  // One elite is left and not three enemies: the pair from the wave was dropped from the list.
  EXPECT_EQ(m.Enemies().size(), 1u);
}

// Runs the manager on the game's own data file, loaded in setUp, so a list missing there is found
// here and not during play.
TEST(EnemiesManager, TheGamesDataFillsEveryList) {
  ManagerRig m(
      [](EnemiesManager& manager) { manager.FillFromData(EnemyData::LoadFile(EnemyData::DefaultPath())); });
  for (int level = 0; level < 3; ++level) {
    EXPECT_EQ(m.manager->BossesFor(level)->size(), 3u);
    EXPECT_FALSE(m.manager->ElitesFor(level)->empty());
    EXPECT_FALSE(m.manager->WavesFor(level)->waves.empty());
    // Backgrounds count from 1, and their number depends on the map level.
    for (int background = 1; background <= EnemiesManager::BackgroundsOf(level); ++background) {
      EXPECT_FALSE(m.manager->PoolFor(level, background)->empty()) << level << "/" << background;
    }
  }
  // This list stays empty even though the loop above met no empty pool.
  EXPECT_TRUE(m.manager->enemiesVillage_5.empty());
  m.Store(1, 3, 4, 3);
  m.manager->SpawnBoss();
  ASSERT_EQ(m.Enemies().size(), 1u);
  // The third village boss is the ent, as in the hand-filled list of the rig.
  EXPECT_NE(dynamic_cast<BossEnt*>(m.Enemies()[0]), nullptr);
  m.rig.Seconds(2);
  // The figures from the data must leave the boss with life once it stands in its place.
  EXPECT_GT(m.Enemies()[0]->allLife, 0);
  // A late stage of the swamp shows that the data also yields a wave there.
  m.Store(2, 4, 6);
  m.manager->SpawnWave();
  EXPECT_FALSE(m.Enemies().empty());
}

}  // namespace
}  // namespace enemy_test
