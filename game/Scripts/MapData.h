#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/DiceType.h"
#include "Scripts/MapButtonEvent.h"
#include "engine/core/Math.h"

class MovingDice;

// The run's three map levels (assets/data/maps.json): each level's node graph with the screen position,
// background and wave of every node; how many free nodes a new map turns into each kind; the offer pools of
// the four star tiers; the suit-changer families the forge steps through. The loader refuses a file that
// breaks a rule the map relies on, with DataFileError naming the file and the place.
//
// Rules of a map graph: node 0 first, the boss node last and only there; node 1 is the landing of node 0
// (playing node 0 stores position 1): it stands where node 0 does, is never a free node and no node leads
// to it; a node leads only to nodes of a higher index; more free nodes than the four counts together (the
// first free node is never drawn); from node 0 every node can be reached by the rule of the map, and from
// every node the boss.

struct MapNodeData {
  MapButtonEvent::TypeMapButton kind = MapButtonEvent::TypeMapButton::eventMap;
  bool landing = false;
  // Reading coordinates in the map picture: x from the left, y from the top.
  engine::Vector2 position;
  int background = 1;
  int stage = 0;
  std::vector<int> next;
};

struct MapLevelData {
  std::string name;
  std::string nameKey;  // a localization key
  engine::Vector2 size;
  engine::Vector2 start;  // the start point, reading coordinates
  std::vector<MapNodeData> nodes;
};

struct MapCounts {
  int chest = 2;
  int shop = 2;
  int elite = 3;
  int enemie = 9;
  int Total() const { return chest + shop + elite + enemie; }
};

struct MapSet {
  MapCounts counts;
  std::array<MapLevelData, 3> levels;
  // Star tiers 1 to 4.
  std::array<std::vector<DiceType>, 4> pools;
  // Suit changers by source suit: diamonds, spades, hearts, clubs.
  std::array<std::vector<DiceType>, 4> suitFamilies;
};

namespace MapData {

inline constexpr int kMapLevels = 3;
// The waves a node can start (the enemies data has twelve per map level).
inline constexpr int kStages = 12;
// Backgrounds a node of each map level can have.
inline constexpr std::array<int, kMapLevels> kBackgrounds = {6, 4, 4};
inline constexpr std::array<std::string_view, MapButtonEvent::kTypeCount> kKindNames = {
    "chest", "elite", "shop", "enemie", "boss", "eventMap"};

MapSet Parse(std::string_view text, const std::string& source);
MapSet Load(const std::filesystem::path& path);
std::filesystem::path Path();

// Which nodes a hero standing at `position` ("MapPosHero") may choose: at the start point (0) only node 0;
// on node p the nodes of index p or more that p leads to.
std::vector<int> ReachableFrom(const MapLevelData& level, int position);
// The position stored once `node` is played: node 0 stores 1, its landing.
int PositionAfter(int node);

// The counts, pools and families on the controller, before its first frame.
void Apply(const MapSet& maps, MovingDice& controller);

}  // namespace MapData
