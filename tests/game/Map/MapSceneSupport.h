#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../flows/RunSceneFlow.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MapButtonEvent.h"
#include "Scripts/MapData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The real run scene, reloaded over stored map keys as a continued run would find them.
namespace map_test {

using run_flow::RunFlow;
using Kind = MapButtonEvent::TypeMapButton;
using TypeLevel = MovingDice::TypeLevel;

struct MapKeys {
  int mapLevel = 0;
  int map = 0;
  int position = 0;
  int pending = 0;
  int bossDeath = 0;
  int heroLevel = 0;
  int mapBoss = 0;
};

inline void StoreMapKeys(const MapKeys& keys) {
  StoredKeys::Set(StoredKeys::MapLevel, keys.mapLevel);
  StoredKeys::Set(StoredKeys::Map, keys.map);
  StoredKeys::Set(StoredKeys::MapPosHero, keys.position);
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, keys.pending);
  StoredKeys::Set(StoredKeys::BossDeath, keys.bossDeath);
  StoredKeys::Set(StoredKeys::HeroLevel, keys.heroLevel);
  StoredKeys::Set(StoredKeys::MapBoss, keys.mapBoss);
}

// Loads the run scene again, as the game does when a run is continued; the map's build has run.
inline void Reload(RunFlow& run) {
  run.game.test.LoadScene(1);
  run.game.test.Frames(3);
  run.game.test.Seconds(0.5);  // the map has scrolled to the hero
  run.controller = run.game.test.Get("Run").GetComponent<MovingDice>();
}

inline void Reload(RunFlow& run, const MapKeys& keys) {
  StoreMapKeys(keys);
  Reload(run);
}

inline std::vector<Kind> Kinds(const MovingDice& controller) {
  std::vector<Kind> kinds;
  for (const auto& node : controller.eventsMapCur) kinds.push_back(node->typeMapButton);
  return kinds;
}

inline std::string NodePath(int mapLevel, int node) {
  return "MapCanvas/Screen/View/Content/Map " + std::to_string(mapLevel + 1) + "/Spot " +
         std::to_string(node) + "/Node";
}

}  // namespace map_test
