// The authored maps and the loader's refusals, and the rule of which nodes can be chosen from where.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Help/DataReader.h"
#include "Scripts/MapData.h"

namespace {

using Json = nlohmann::json;
using Kind = MapButtonEvent::TypeMapButton;

// A small map: node 0, its landing, free nodes 2 to 4 and the boss 5. Two of the three free nodes are
// drawn (one chest), one never is.
Json SmallLevel() {
  // The numbers in "next" are positions in this array. A node put in the middle shifts the paths
  // after it, and with them the places that the refusal cases expect.
  return Json::parse(R"({
    "name": "small", "nameKey": "Map.levelForest", "size": [1000, 1000], "start": [500, 980],
    "nodes": [
      {"kind": "enemie", "x": 500, "y": 900, "background": 1, "stage": 0, "next": [2, 3]},
      {"kind": "enemie", "landing": true, "x": 500, "y": 900, "background": 1, "stage": 0, "next": [2, 3]},
      {"kind": "eventMap", "x": 300, "y": 600, "background": 1, "stage": 1, "next": [4]},
      {"kind": "eventMap", "x": 700, "y": 600, "background": 2, "stage": 2, "next": [4, 5]},
      {"kind": "eventMap", "x": 500, "y": 300, "background": 1, "stage": 3, "next": [5]},
      {"kind": "boss", "x": 500, "y": 100, "background": 1, "stage": 11, "next": []}
    ]})");
}

// The counts ask for two draws, a chest and a fight, which is exactly what the free nodes can
// give. Raising "shop" to 1 makes three draws, and one refusal case rests on that.
Json SmallSet() {
  Json set;
  // The json library turns a braced list into an object when each element is a pair that starts
  // with a string. The lists of plain names inside the pools stay arrays.
  set["counts"] = {{"chest", 1}, {"shop", 0}, {"elite", 0}, {"enemie", 1}};
  set["maps"] = Json::array({SmallLevel(), SmallLevel(), SmallLevel()});
  set["offerPools"] = {{"tier1", {"plus", "minus", "plus3"}},
                       {"tier2", {"suitHearts", "suitClubs", "plus3"}},
                       {"tier3", {"suitAll", "duplicateValue", "valuePlusMinus3"}},
                       {"tier4", {"suitAll", "duplicateValue", "valuePlusMinus3"}}};
  set["suitFamilies"] = {{"diamonds", {"diamondsToSpades"}},
                         {"spades", {"spadesToHearts"}},
                         {"hearts", {"heartsToSpades"}},
                         {"clubs", {"clubsToHearts"}}};
  return set;
}

// The set goes through its text form, so the parser is tested along with the rules. The result is
// the error's message or "accepted", which contains neither the file name nor a place, so a broken
// set that gets through fails both searches of the caller.
std::string Refusal(const Json& set) {
  try {
    MapData::Parse(set.dump(), "maps.json");
  } catch (const DataFileError& error) {
    return error.what();
  }
  return "accepted";
}

TEST(MapData, TheAuthoredMapsKeepEveryRuleOfTheMap) {
  const MapSet maps = MapData::Load(MapData::Path());
  for (const MapLevelData& level : maps.levels) {
    int free = 0;
    for (const MapNodeData& node : level.nodes) free += node.kind == Kind::eventMap;
    // Sixteen nodes are drawn and the first free one never is, so a map needs at least 17 free
    // nodes. The next check states the same bound from the counts in the file, and keeps holding
    // if those change.
    EXPECT_GE(free, 17) << level.name;
    EXPECT_GT(free, maps.counts.Total()) << level.name;
    EXPECT_EQ(level.nodes.back().kind, Kind::boss) << level.name;
    EXPECT_TRUE(level.nodes[1].landing) << level.name;
    EXPECT_EQ(level.nodes[1].position, level.nodes[0].position) << level.name;
  }
  EXPECT_EQ(maps.counts.chest, 2);
  EXPECT_EQ(maps.counts.shop, 2);
  EXPECT_EQ(maps.counts.elite, 3);
  EXPECT_EQ(maps.counts.enemie, 9);
  for (const auto& pool : maps.pools) EXPECT_FALSE(pool.empty());
}

TEST(MapData, TheRuleOfTheMapGivesTheNodesThatCanBeChosen) {
  const MapSet maps = MapData::Parse(SmallSet().dump(), "maps.json");
  const MapLevelData& level = maps.levels[0];
  struct Case {
    int position;
    std::vector<int> reachable;
  };
  // At the start point only node 0; node 0 played stores 1, whose next nodes follow; a node's own list
  // counts only from its own index up; the boss leads nowhere; a position outside the map leads nowhere.
  const Case cases[] = {{0, {0}}, {1, {2, 3}}, {2, {4}}, {3, {4, 5}}, {4, {5}}, {5, {}}, {9, {}}, {-1, {}}};
  for (const Case& c : cases) EXPECT_EQ(MapData::ReachableFrom(level, c.position), c.reachable) << c.position;
  // Node 0 is the one index here that changes. If it stored 0, ReachableFrom would answer {0}
  // again and the hero could never leave the start; node 3 simply stores 3.
  EXPECT_EQ(MapData::PositionAfter(0), 1);
  EXPECT_EQ(MapData::PositionAfter(3), 3);
}

TEST(MapData, ABrokenMapIsRefusedNamingTheFileAndThePlace) {
  struct Case {
    const char* what;
    // A plain function pointer takes just lambdas without captures, so a case can change nothing
    // but the set it is given.
    void (*change)(Json&);
    const char* place;
  };
  // For the node nobody reaches, the landing's list is cut to 3 while node 0 still names 2. The
  // refusal shows that the paths are followed from the landing, the place where a played node 0
  // leaves the hero.
  const Case cases[] = {
      {"the boss not last", [](Json& s) { s["maps"][1]["nodes"][4]["kind"] = "boss"; },
       "maps[1].nodes[4].kind"},
      {"a path to a lower index",
       [](Json& s) {
         // Of the two paths, 2 lies below the node's own index 3 and 5 above it, so the message
         // has to name entry 0 of the list.
         s["maps"][0]["nodes"][3]["next"] = {2, 5};
       },
       "maps[0].nodes[3].next[0]"},
      {"a path to the landing", [](Json& s) { s["maps"][0]["nodes"][0]["next"] = {1}; },
       "maps[0].nodes[0].next[0]"},
      {"node 1 no landing", [](Json& s) { s["maps"][2]["nodes"][1].erase("landing"); }, "maps[2].nodes[1]"},
      {"too few free nodes", [](Json& s) { s["counts"]["shop"] = 1; }, "maps[0]"},
      {"a node nobody reaches", [](Json& s) { s["maps"][0]["nodes"][1]["next"] = {3}; }, "maps[0].nodes[2]"},
      {"a node with no way to the boss", [](Json& s) { s["maps"][0]["nodes"][2]["next"] = Json::array(); },
       "maps[0].nodes[2]"},
      {"a background the village lacks", [](Json& s) { s["maps"][1]["nodes"][2]["background"] = 5; },
       "maps[1].nodes[2].background"},
      {"a pool of too few kinds",
       [](Json& s) {
         // Three entries but two different kinds: a repeated name does not help to fill a pool.
         s["offerPools"]["tier3"] = {"suitAll", "suitAll", "plus"};
       },
       "offerPools.tier3"},
      {"a kind that is no die", [](Json& s) { s["offerPools"]["tier1"][0] = "gold"; }, "offerPools.tier1[0]"},
  };
  // The unchanged set has to pass first. Otherwise the refusals below could come from the set
  // itself and not from the change.
  EXPECT_EQ(Refusal(SmallSet()), "accepted");
  for (const Case& c : cases) {
    // Built anew for each case, so that the changes do not add up and hide one another.
    Json set = SmallSet();
    c.change(set);
    const std::string refusal = Refusal(set);
    EXPECT_NE(refusal.find("maps.json"), std::string::npos) << c.what << ": " << refusal;
    EXPECT_NE(refusal.find(c.place), std::string::npos) << c.what << ": " << refusal;
  }
}

}  // namespace
