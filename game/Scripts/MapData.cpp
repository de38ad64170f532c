/*
 * Reads the map JSON into a MapSet, rejects data that breaks the map's rules, and answers which
 * nodes can be chosen from a stored position. Parsing goes from the counts to the levels, then to
 * the dice pools; each level is read node by node before its graph is checked as a whole. That
 * check walks the map with the same ReachableFrom and PositionAfter that callers get, so the rule
 * of movement exists in one place. Apply then hands the counts and dice lists, but not the levels,
 * to the controller.
 */
#include "Scripts/MapData.h"

#include <algorithm>
#include <deque>

#include "Scripts/Help/DataReader.h"
#include "Scripts/Help/GameAssetFolder.h"
#include "Scripts/MovingDice/MovingDice.h"

namespace {

using Json = DataReader::Json;
using Kind = MapButtonEvent::TypeMapButton;

// The index of the name is cast straight to the enum, so kKindNames must keep the enum's order: a
// match at index 2 becomes shop. Reordering one without the other would silently change the kinds
// of nodes.
Kind KindOf(const DataReader& node) {
  const std::string name = node.Text("kind");
  for (size_t i = 0; i < MapData::kKindNames.size(); ++i) {
    if (MapData::kKindNames[i] == name) return static_cast<Kind>(i);
  }
  // There is no return after this call, so the function relies on Fail never coming back;
  // DiceTypeOf does the same.
  node.Fail("is not a node kind (chest, elite, shop, enemie, boss, eventMap)", "kind");
}

DiceType DiceTypeOf(const DataReader& list, size_t index) {
  const DataReader entry = list.Element(index);
  if (!entry.value().is_string()) entry.Fail("must be the name of a die kind");
  const std::string name = entry.value().get<std::string>();
  for (int kind = 0; kind < kDiceTypeCount; ++kind) {
    // The name of DiceType::none is in the range searched, but it is refused here and ends in the
    // same failure as an unknown name.
    if (kDiceTypeNames[kind] == name && static_cast<DiceType>(kind) != DiceType::none)
      return static_cast<DiceType>(kind);
  }
  entry.Fail("\"" + name + "\" is not a die kind that can be offered");
}

// Keeps the order of the list and any repeats; `fewest` counts entries, not different kinds.
std::vector<DiceType> ParseKinds(const DataReader& list, size_t fewest) {
  list.ExpectList();
  if (list.value().size() < fewest) list.Fail("must hold at least " + std::to_string(fewest) + " entries");
  std::vector<DiceType> kinds;
  for (size_t i = 0; i < list.value().size(); ++i) kinds.push_back(DiceTypeOf(list, i));
  return kinds;
}

engine::Vector2 Point(const DataReader& pair, engine::Vector2 bounds) {
  pair.ExpectList(2);
  // A value that is not a number becomes -1, so it fails the range test below together with real
  // negatives. Both edges are allowed: x equal to bounds.x passes.
  const float x = pair.Element(0).value().is_number() ? pair.Element(0).value().get<float>() : -1;
  const float y = pair.Element(1).value().is_number() ? pair.Element(1).value().get<float>() : -1;
  if (x < 0 || y < 0 || x > bounds.x || y > bounds.y) pair.Fail("must be two numbers inside the map picture");
  return {x, y};
}

// The rule of the map as states: the stored position, and the positions each one leads to.
std::vector<int> NextPositions(const MapLevelData& level, int position) {
  // From position 0 the only choice is node 0, which stores position 1, so the result is {1}. For
  // later nodes the position equals the node's index.
  std::vector<int> positions;
  for (int node : MapData::ReachableFrom(level, position)) positions.push_back(MapData::PositionAfter(node));
  return positions;
}

// A breadth-first walk in which the start counts as reached. `start` must be a valid index. Nodes
// are marked when queued, so each enters the queue at most once and the walk ends even if links
// form a loop.
std::vector<bool> ReachedFrom(const MapLevelData& level, int start) {
  std::vector<bool> reached(level.nodes.size(), false);
  std::deque<int> open{start};
  reached[start] = true;
  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    for (int next : NextPositions(level, at)) {
      // Only the upper bound needs a test, because ReachableFrom drops links below 1.
      if (next < static_cast<int>(reached.size()) && !reached[next]) {
        reached[next] = true;
        open.push_back(next);
      }
    }
  }
  return reached;
}

// Expects at least three nodes, which ParseLevel ensures, since nodes 0 and 1 are read without a
// size test. The checks of single nodes and links come first; the walks at the end then run on
// links known to be in range.
void CheckGraph(const DataReader& reader, const MapLevelData& level, const MapCounts& counts) {
  const int last = static_cast<int>(level.nodes.size()) - 1;
  const DataReader nodes = reader.Child("nodes");
  if (level.nodes[0].kind == Kind::boss || level.nodes[0].landing)
    nodes.Element(0).Fail("node 0 is the first node of the map: neither the boss nor a landing");
  const MapNodeData& landing = level.nodes[1];
  // The positions are compared exactly. Both come from the same kind of read, so equal numbers in
  // the file compare equal.
  if (!landing.landing || landing.kind == Kind::eventMap || landing.position != level.nodes[0].position) {
    nodes.Element(1).Fail(
        "node 1 must be the landing of node 0 (playing node 0 stores position 1): \"landing\": true, a fixed "
        "kind and node 0's position");
  }
  int free = 0;
  for (int i = 0; i <= last; ++i) {
    const MapNodeData& node = level.nodes[i];
    const DataReader place = nodes.Element(i);
    // One comparison covers both mistakes: a last node that is not the boss, and a boss anywhere
    // else.
    if ((node.kind == Kind::boss) != (i == last))
      place.Fail(i == last ? "the last node must be the boss" : "only the last node is the boss", "kind");
    if (node.landing && i != 1) place.Fail("only node 1 is a landing", "landing");
    if (node.kind == Kind::eventMap) ++free;
    if (i == last && !node.next.empty()) place.Fail("the boss node leads nowhere", "next");
    for (size_t n = 0; n < node.next.size(); ++n) {
      const int to = node.next[n];
      const DataReader entry = place.Child("next").Element(n);
      if (to < 0 || to > last) entry.Fail("is not a node of this map");
      if (to == 1) entry.Fail("no node leads to node 1, the landing of node 0");
      if (i > 0 && to < i) entry.Fail("a node leads only to nodes of a higher index");
    }
  }
  // If the counts total 10, then 10 free nodes fail and 11 pass.
  if (free <= counts.Total()) {
    reader.Fail("needs more than " + std::to_string(counts.Total()) + " free nodes (eventMap), has " +
                std::to_string(free) + ": the first free node is never drawn");
  }
  // Two directions are checked: the start must reach every node, and every node must reach the
  // boss, so no choice ends in a dead end. Node 0 needs no second walk, because the first loop
  // already requires the last node to be reached from it. The smallest links that pass are node 1
  // leading to 2, with node 2 the boss: the walk goes 0, 1, 2.
  const std::vector<bool> reached = ReachedFrom(level, 0);
  for (int i = 0; i <= last; ++i) {
    if (!reached[i]) nodes.Element(i).Fail("cannot be reached from the start of the map");
    if (i > 0 && !ReachedFrom(level, i)[last]) nodes.Element(i).Fail("the boss cannot be reached from here");
  }
}

MapLevelData ParseLevel(const DataReader& reader, int mapLevel, const MapCounts& counts) {
  reader.ExpectObject();
  reader.OnlyKeys({"name", "nameKey", "size", "start", "nodes"});
  MapLevelData level;
  level.name = reader.Text("name");
  level.nameKey = reader.TextKey("nameKey");
  // The size is read first because it then bounds the start point and every node's x and y.
  level.size = Point(reader.Child("size"), {10000, 20000});
  level.start = Point(reader.Child("start"), level.size);
  const DataReader nodes = reader.Child("nodes");
  nodes.ExpectList();
  if (nodes.value().size() < 3) nodes.Fail("a map needs node 0, its landing and the boss");
  const int count = static_cast<int>(nodes.value().size());
  for (int i = 0; i < count; ++i) {
    const DataReader entry = nodes.Element(i);
    entry.ExpectObject();
    entry.OnlyKeys({"kind", "landing", "x", "y", "background", "stage", "next"});
    MapNodeData node;
    node.kind = KindOf(entry);
    if (entry.Has("landing")) {
      if (!entry.Required("landing").is_boolean()) entry.Fail("must be true or false", "landing");
      node.landing = entry.Required("landing").get<bool>();
    }
    node.position = {entry.NumberIn("x", 0, level.size.x), entry.NumberIn("y", 0, level.size.y)};
    // Backgrounds count from 1 and their limit depends on the map level, while stages count from
    // 0, so the highest stage is kStages - 1.
    node.background = entry.IntIn("background", 1, MapData::kBackgrounds[mapLevel]);
    node.stage = entry.IntIn("stage", 0, MapData::kStages - 1);
    const DataReader next = entry.Child("next");
    next.ExpectList();
    for (size_t n = 0; n < next.value().size(); ++n) {
      const Json& to = next.value()[n];
      if (!to.is_number_integer()) next.Element(n).Fail("must be a node index");
      // Compared wide: a plain int conversion would take 4294967297 as node 1.
      if (!DataReader::IsWholeIn(to, 0, count - 1)) next.Element(n).Fail("is not a node of this map");
      node.next.push_back(to.get<int>());
    }
    level.nodes.push_back(std::move(node));
  }
  // Runs only after all nodes are read, since links point to nodes further down the list.
  CheckGraph(reader, level, counts);
  return level;
}

}  // namespace

namespace MapData {

MapSet Parse(std::string_view text, const std::string& source) {
  const Json root = DataReader::ParseText(text, source);
  const DataReader top(root, source, "");
  top.ExpectObject();
  top.OnlyKeys({"counts", "maps", "offerPools", "suitFamilies"});
  MapSet set;
  // Read before the maps, because each level is checked against these counts; one set serves all
  // levels.
  const DataReader counts = top.Child("counts");
  counts.ExpectObject();
  counts.OnlyKeys({"chest", "shop", "elite", "enemie"});
  set.counts = {.chest = counts.IntIn("chest", 0, 50),
                .shop = counts.IntIn("shop", 0, 50),
                .elite = counts.IntIn("elite", 0, 50),
                .enemie = counts.IntIn("enemie", 0, 50)};
  const DataReader maps = top.Child("maps");
  maps.ExpectList(kMapLevels);
  for (int level = 0; level < kMapLevels; ++level)
    set.levels[level] = ParseLevel(maps.Element(level), level, set.counts);

  // An offer shows up to three dice of pairwise different kinds, drawn from one pool.
  const DataReader pools = top.Child("offerPools");
  pools.ExpectObject();
  pools.OnlyKeys({"tier1", "tier2", "tier3", "tier4"});
  for (int tier = 0; tier < 4; ++tier) {
    const std::string key = "tier" + std::to_string(tier + 1);
    set.pools[tier] = ParseKinds(pools.Child(key), 1);
    // Sorting and removing repeats happens on a copy, so the stored pool keeps its order and its
    // duplicates. A pool of A, A, B, B has two kinds and fails; A, A, B, C passes.
    std::vector<DiceType> distinct = set.pools[tier];
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() < 3) pools.Fail("needs at least three different kinds: an offer shows three", key);
  }
  const DataReader families = top.Child("suitFamilies");
  families.ExpectObject();
  families.OnlyKeys({"diamonds", "spades", "hearts", "clubs"});
  // This order fixes the meaning of the suitFamilies indexes that Apply reads, so the two must
  // change together.
  const std::array<const char*, 4> suits = {"diamonds", "spades", "hearts", "clubs"};
  for (int suit = 0; suit < 4; ++suit) set.suitFamilies[suit] = ParseKinds(families.Child(suits[suit]), 1);
  return set;
}

MapSet Load(const std::filesystem::path& path) {
  return Parse(DataReader::ReadFile(path.string()), path.string());
}

std::filesystem::path Path() {
  return GameAssetFolder::DataFile("maps.json");
}

// Position 0 means that node 0 is still to be played, so it is the only choice and its own links
// are not read. Any other position follows the links of that node, and a position outside the map
// gives an empty list, as does the boss.
std::vector<int> ReachableFrom(const MapLevelData& level, int position) {
  if (position == 0) return {0};
  if (position < 0 || position >= static_cast<int>(level.nodes.size())) return {};
  std::vector<int> reachable;
  for (int next : level.nodes[position].next) {
    if (next >= 1 && next >= position) reachable.push_back(next);
  }
  return reachable;
}

// Storing 0 after node 0 would offer node 0 again for ever. Position 1, its landing, carries the
// links onward instead.
int PositionAfter(int node) {
  return node == 0 ? 1 : node;
}

// Overwrites the controller's counts and lists; pools[0] to pools[3] are tier1 to tier4 of the
// file.
void Apply(const MapSet& maps, MovingDice& controller) {
  controller.countChest = maps.counts.chest;
  controller.countShop = maps.counts.shop;
  controller.countElite = maps.counts.elite;
  controller.countEnemie = maps.counts.enemie;
  controller.dicesFirstLevel = maps.pools[0];
  controller.dicesSecondLevel = maps.pools[1];
  controller.dicesThirdLevel = maps.pools[2];
  controller.dicesFourthLevel = maps.pools[3];
  controller.updateDiamond = maps.suitFamilies[0];
  controller.updateSpades = maps.suitFamilies[1];
  controller.updateHearts = maps.suitFamilies[2];
  controller.updateClubs = maps.suitFamilies[3];
}

}  // namespace MapData
