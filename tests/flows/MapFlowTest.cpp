// The map by pointer alone on the real run scene: a new map, its first node clicked, the fight loaded, the
// way back to the map, and the same map and node after the run scene is loaded again.
#include "RunSceneFlow.h"

#include "Scripts/MapButtonEvent.h"
#include "engine/ui/RectTransform.h"

namespace run_flow {
namespace {

std::string Node(int node) {
  return "MapCanvas/Screen/View/Content/Map 1/Spot " + std::to_string(node) + "/Node";
}

std::vector<MapButtonEvent::TypeMapButton> Kinds(const MovingDice& controller) {
  std::vector<MapButtonEvent::TypeMapButton> kinds;
  for (const auto& node : controller.eventsMapCur) kinds.push_back(node->typeMapButton);
  return kinds;
}

TEST(MapFlow, TheFirstNodeIsPlayedAndTheRunComesBackToTheSameMapAndNode) {
  RunFlow run;
  StoredKeys::Set(StoredKeys::Map, 0);
  StoredKeys::Set(StoredKeys::MapPosHero, 0);
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, 0);
  run.game.test.LoadScene(1);
  run.Seconds(1.2);
  run.controller = run.Get("Run").GetComponent<MovingDice>();

  run.player.Click(Node(0));
  run.Seconds(3.5);
  EXPECT_EQ(run.controller->typeLevel, MovingDice::TypeLevel::battle);
  EXPECT_FALSE(run.controller->allEnemies.empty());
  ASSERT_TRUE(run.WaitForPlay(5));

  // The won fight keeps the map ("Map" 1) and commits the landing of node 0; the level ends on the map.
  StoredKeys::Set(StoredKeys::Map, 1);
  run.controller->StartRoutine(run.controller->ReturnToMapRoutine());
  run.Seconds(3.5);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 1);
  EXPECT_TRUE(run.controller->canvasMap->gameObject().activeSelf());
  const auto kinds = Kinds(*run.controller);

  // The game is closed and the run continued: the same layout, the figure on node 0's place, and the
  // nodes after it to choose from.
  run.game.test.LoadScene(1);
  run.Seconds(1.2);
  run.controller = run.Get("Run").GetComponent<MovingDice>();
  EXPECT_EQ(Kinds(*run.controller), kinds);
  EXPECT_EQ(run.controller->heroMap->transform().parent(),
            run.controller->eventsMapCur[1]->transform().parent());
  const std::vector<int> next = run.controller->ReachableNodes(1);
  ASSERT_FALSE(next.empty());
  run.player.Click(Node(next.front()));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHeroTemp), next.front());
}

}  // namespace
}  // namespace run_flow
