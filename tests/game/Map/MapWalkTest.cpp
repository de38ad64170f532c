// Choosing a node with the pointer: only reachable nodes answer, and only while the map is the screen; the
// walk stores the choice, and the node's level is loaded.
#include "MapSceneSupport.h"

namespace map_test {
namespace {

// The choice is stored at the click, while the figure is still walking, so the tests can read it
// without waiting.
int Pending() {
  return StoredKeys::Get(StoredKeys::MapPosHeroTemp);
}

TEST(MapWalk, FromTheStartPointOnlyNodeZeroAnswersAndItStoresPositionOne) {
  RunFlow run;
  Reload(run, {.map = 0, .position = 0, .pending = 0});
  run.player.Click(NodePath(0, 2));
  // The wait is longer than the 1.1 seconds an accepted click gets below, so a walk wrongly
  // started would have had time to show.
  run.Seconds(1.2);
  EXPECT_EQ(Pending(), 0);
  EXPECT_FALSE(run.controller->heroMoving);

  run.player.Click(NodePath(0, 0));
  EXPECT_TRUE(run.controller->heroMoving);
  EXPECT_EQ(Pending(), 1) << "node 0 stores its landing: 0 is the start point";
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapLevelBackground), 1);
  run.Seconds(1.1);
  EXPECT_EQ(run.controller->typeLevel, TypeLevel::battle);
}

TEST(MapWalk, OnANodeOnlyItsNextNodesOfAHigherIndexAnswer) {
  RunFlow run;
  // Node 6 of the forest leads to nodes 8, 9 and 10.
  Reload(run, {.map = 1, .position = 6, .pending = 6});
  const std::vector<int> reachable = run.controller->ReachableNodes(6);
  ASSERT_EQ(reachable, (std::vector<int>{8, 9, 10}));
  EXPECT_TRUE(run.controller->eventsMapCur[9]->reachable);
  EXPECT_TRUE(run.controller->eventsMapCur[3]->passed);
  // Node 7 has a higher index than 6 but is not in its list: a higher index alone does not make a
  // node answer.
  run.player.Click(NodePath(0, 7));
  run.game.test.Frames(5);
  EXPECT_EQ(Pending(), 6);

  // A second choice during the walk changes nothing.
  MapButtonEvent& chosen = *run.controller->eventsMapCur[9];
  run.player.Click(NodePath(0, 9));
  // Node 10 can itself be reached from 6, so nothing but the walk already under way turns this
  // click down.
  run.player.Click(NodePath(0, 10));
  EXPECT_EQ(Pending(), 9);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapLevelStage), chosen.numberStage);
}

TEST(MapWalk, AFightNodeClickedLoadsItsFight) {
  RunFlow run;
  Reload(run, {.map = 1, .position = 6, .pending = 6});
  MovingDice& controller = *run.controller;
  int fight = -1;
  // The loop ends with the last reachable fight. If the map has none, node 8, which 6 leads to, is
  // made a fight on the node itself; the store is left alone.
  for (int node : controller.ReachableNodes(6)) {
    if (controller.eventsMapCur[node]->typeMapButton == Kind::enemie) fight = node;
  }
  if (fight < 0) {
    fight = 8;
    controller.eventsMapCur[fight]->typeMapButton = Kind::enemie;
  }
  run.player.Click(NodePath(0, fight));
  // Long enough for the walk and the level's load together; the battle's canvas has replaced the
  // map's by then.
  run.Seconds(3.2);
  EXPECT_EQ(controller.typeLevel, TypeLevel::battle);
  EXPECT_TRUE(controller.canvas->gameObject().activeSelf());
  EXPECT_FALSE(controller.canvasMap->gameObject().activeSelf());
  EXPECT_FALSE(controller.allEnemies.empty());
  EXPECT_FALSE(controller.heroMoving);
}

TEST(MapWalk, TheMapOpenedOverALevelIsOnlyLookedAt) {
  RunFlow run;
  Reload(run, {.map = 1, .position = 6, .pending = 6});
  // The level is started without choosing a node, so the pending position is still 6 when the map
  // is opened over it.
  run.controller->typeLevel = TypeLevel::battle;
  run.controller->StartRoutine(run.controller->LoadLevelRoutine());
  run.Seconds(2.5);
  run.player.Click("BattleCanvas/Screen/TopBar/Map");
  ASSERT_TRUE(run.controller->canvasMap->gameObject().activeSelf());
  EXPECT_TRUE(run.controller->closeMapButton->activeSelf());
  // Node 8 follows node 6 and would answer on the map screen. Here the running level is the reason
  // that it does not.
  run.player.Click(NodePath(0, 8));
  run.Seconds(1.2);
  EXPECT_EQ(Pending(), 6) << "no level load starts in the middle of a level";
  run.player.Click("MapCanvas/Screen/TopBar/CloseMap");
  EXPECT_FALSE(run.controller->canvasMap->gameObject().activeSelf());
  EXPECT_FALSE(run.controller->closeMapButton->activeSelf());
}

}  // namespace
}  // namespace map_test
