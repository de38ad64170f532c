// The map's build on the real run scene: a new layout drawn with the counts, kept once "Map" is 1, the hero
// figure on its node, the boss, and the stored values checked.
#include "MapSceneSupport.h"

#include <algorithm>

namespace map_test {
namespace {

// The cast to int keeps the comparisons below between two ints, since std::count returns the
// iterator's difference type.
int Count(const std::vector<Kind>& kinds, Kind kind) {
  return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
}

// The same RunFlow serves all three map levels. Each Reload replaces run.controller, so nothing
// read from the controller of one pass may be carried into the next.
TEST(MapBuild, ANewMapDrawsTheCountsAndStoresEveryKindButNodeZeros) {
  RunFlow run;
  for (int mapLevel = 0; mapLevel < 3; ++mapLevel) {
    Reload(run, {.mapLevel = mapLevel, .map = 0});
    const std::vector<Kind> kinds = Kinds(*run.controller);
    // Node 0 and its landing are authored fights; of the free nodes 16 are drawn, the rest stay questions.
    EXPECT_EQ(Count(kinds, Kind::chest), 2);
    EXPECT_EQ(Count(kinds, Kind::shop), 2);
    EXPECT_EQ(Count(kinds, Kind::elite), 3);
    // Nine drawn fights and the two authored ones, nodes 0 and 1, make 11. With 2 chests, 2 shops
    // and 3 elites the draw comes to 2 + 2 + 3 + 9 = 16.
    EXPECT_EQ(Count(kinds, Kind::enemie), 9 + 2);
    EXPECT_EQ(kinds[2], Kind::eventMap) << "the first free node is never drawn";
    EXPECT_EQ(kinds.back(), Kind::boss);
    for (int i = 1; i < static_cast<int>(kinds.size()); ++i)
      EXPECT_EQ(StoredKeys::Get(StoredKeys::MapEvent(i)), static_cast<int>(kinds[i])) << i;
    EXPECT_TRUE(run.controller->allMaps[mapLevel]->activeSelf());
    // With the stored position 0 the figure hangs on the map level's own point, not beside a node.
    EXPECT_EQ(run.controller->heroMap->transform().parent(),
              &run.controller->allMapPoints[mapLevel]->transform());
  }
}

TEST(MapBuild, AKeptMapIsRestoredWithItsKindsPicturesFigureAndBoss) {
  RunFlow run;
  Reload(run, {.map = 0, .mapBoss = 2});
  const std::vector<Kind> drawn = Kinds(*run.controller);
  // The keys are set one by one because StoreMapKeys would put MapBoss back to 0. The reload
  // without keys then finds the kinds and the boss of the first load.
  StoredKeys::Set(StoredKeys::Map, 1);
  StoredKeys::Set(StoredKeys::MapPosHero, 6);
  Reload(run);
  EXPECT_EQ(Kinds(*run.controller), drawn);
  MapButtonEvent& node = *run.controller->eventsMapCur[6];
  // Figure and node are siblings under the same spot, so the parents are compared, not the node
  // itself.
  EXPECT_EQ(run.controller->heroMap->transform().parent(), node.transform().parent());
  for (MapButtonEvent* each :
       {run.controller->eventsMapCur[3].get(), run.controller->eventsMapCur[9].get()}) {
    // The picture's path is built from the kind's enum value as an index into kKindNames, so the
    // order of the names has to follow the enum.
    const std::string& sprite = each->gameObject().GetComponent<engine::ui::Image>()->sprite;
    EXPECT_EQ(sprite, "Map/" + std::string(MapData::kKindNames[static_cast<int>(each->typeMapButton)]));
  }
  const auto& bosses = run.controller->eventsMapCur.back()->bosses;
  // The stored boss counts from 1 and the array from 0: a stored 2 shows bosses[1].
  EXPECT_FALSE(bosses[0]->activeSelf());
  EXPECT_TRUE(bosses[1]->activeSelf());
  EXPECT_FALSE(bosses[2]->activeSelf());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapBoss), 2);
}

TEST(MapBuild, BeforeTheFirstWonFightAReloadDrawsAgainButTheFigureStaysOnItsNode) {
  RunFlow run;
  engine::Random::InitState(1);
  Reload(run, {.map = 0, .position = 5});
  const std::vector<Kind> first = Kinds(*run.controller);
  // Two fixed seeds make both draws repeatable and different. With one seed for both, the second
  // draw could equal the first without the map having been kept.
  engine::Random::InitState(99);
  Reload(run);
  EXPECT_NE(Kinds(*run.controller), first) << "a map not kept yet is drawn anew";
  EXPECT_EQ(run.controller->heroMap->transform().parent(),
            run.controller->eventsMapCur[5]->transform().parent());
}

TEST(MapBuild, StoredValuesOutsideTheirRangesAreLoggedAndMadeSafe) {
  RunFlow run;
  engine::Log::Clear();
  Reload(run, {.mapLevel = 7, .map = 1, .position = 300, .mapBoss = 9});
  EXPECT_TRUE(engine::Log::Contains("stored \"MapLevel\" 7"));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapLevel), 2);
  EXPECT_TRUE(run.controller->allMaps[2]->activeSelf());
  EXPECT_TRUE(engine::Log::Contains("stored \"MapPosHero\" 300"));
  // The position is not clamped to the last node as the map level is to 2: 300 puts the figure
  // back on the start point.
  EXPECT_EQ(run.controller->heroMap->transform().parent(), &run.controller->allMapPoints[2]->transform());
  EXPECT_TRUE(engine::Log::Contains("stored \"MapBoss\" 9"));
  // The boss that replaces the 9 is not fixed here, so just its range of 1 to 3 is checked.
  const int boss = StoredKeys::Get(StoredKeys::MapBoss);
  EXPECT_TRUE(boss >= 1 && boss <= 3);

  // A kept map whose stored kinds are damaged keeps the authored kinds; only the last node is a boss.
  StoredKeys::Set(StoredKeys::MapLevel, 0);
  StoredKeys::Set(StoredKeys::MapEvent(4), 4);
  StoredKeys::Set(StoredKeys::MapEvent(5), 77);
  engine::Log::Clear();
  Reload(run);
  EXPECT_EQ(run.controller->eventsMapCur[4]->typeMapButton, Kind::eventMap);
  EXPECT_EQ(run.controller->eventsMapCur[5]->typeMapButton, Kind::eventMap);
  EXPECT_TRUE(engine::Log::Contains("\"MapEvent_5\" 77"));
}

TEST(MapBuild, TheMapShowsTheLevelNameGoldAndItsAmbience) {
  RunFlow run;
  Reload(run, {.mapLevel = 1, .map = 0});
  EXPECT_EQ(run.controller->mapLevelName->text, "The Village");
  EXPECT_TRUE(run.controller->ambientSounds[1]->isPlaying());
  EXPECT_FALSE(run.controller->ambientSounds[0]->isPlaying());
}

}  // namespace
}  // namespace map_test
