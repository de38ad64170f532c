#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

// One node of a map level: its kind, the nodes that can be chosen after it, the level background it opens
// and, on the boss node, the boss figures. Its button calls MovingDice::LoadLevelEvent with the node.
class MapButtonEvent : public engine::Behaviour<MapButtonEvent> {
 public:
  // The stored "MapEvent_" values.
  enum class TypeMapButton : int { chest = 0, elite = 1, shop = 2, enemie = 3, boss = 4, eventMap = 5 };
  static constexpr int kTypeCount = 6;

  std::vector<engine::Ref<engine::SceneObject>> nextEvents;
  TypeMapButton typeMapButton = TypeMapButton::eventMap;
  // The level background shown when this node is played, its number ("MapLevelBackground") and the wave
  // it spawns ("MapLevelStage").
  engine::Ref<engine::SceneObject> currentLevel;
  int numberLevel = 1;
  int numberStage = 0;
  std::vector<engine::Ref<engine::SceneObject>> bosses;
  // Set by the map: the node can be chosen now (it pulses), or lies behind the hero (dimmed).
  bool reachable = false;
  bool passed = false;

  // Shows the boss figure `boss` (1 to the number of figures) and hides the others; another number shows
  // none, with a log line.
  void ShowBoss(int boss);
  // True when `node` is listed among this node's next nodes.
  bool Leads(const engine::SceneObject& node) const;
  // The node's picture follows reachable and passed.
  void RefreshLook();

 protected:
  void Update() override;
};
