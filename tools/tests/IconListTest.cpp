// assets/icons.txt: well-formed, no sprite twice, and a picture for everything the game shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/Scripts/DiceType.h"
#include "game/Scripts/TypeRelic.h"

namespace {

struct IconLine {
  std::string sprite;
  std::string icon;
  int line = 0;
};

std::vector<IconLine> ReadIconList(std::vector<std::string>& problems) {
  const char* root = std::getenv("HALVANE_SOURCE_DIR");
  if (root == nullptr) root = HALVANE_TOOLS_SOURCE_DIR;
  std::ifstream file(std::string(root) + "/assets/icons.txt");
  if (!file) problems.push_back("assets/icons.txt not found (HALVANE_SOURCE_DIR)");
  const std::regex spriteName(R"([A-Za-z][A-Za-z0-9_]*(/[A-Za-z][A-Za-z0-9_]*)*)");
  const std::regex iconPart(R"([a-z0-9]+(-[a-z0-9]+)*(:(hflip|vflip|rotate90|rotate180|rotate270))*)");
  std::vector<IconLine> lines;
  std::map<std::string, int> seen;
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    std::istringstream fields(text);
    IconLine line;
    line.line = number;
    if (!(fields >> line.sprite) || line.sprite.front() == '#') continue;
    std::string extra;
    if (!(fields >> line.icon) || (fields >> extra)) {
      problems.push_back("line " + std::to_string(number) + ": expected two fields");
      continue;
    }
    if (!std::regex_match(line.sprite, spriteName)) {
      problems.push_back("line " + std::to_string(number) + ": malformed sprite name " + line.sprite);
    }
    const bool turns = line.icon.find('>') != std::string::npos;
    const std::regex splitter(turns ? ">" : R"(\+)");
    std::vector<std::string> parts(
        std::sregex_token_iterator(line.icon.begin(), line.icon.end(), splitter, -1),
        std::sregex_token_iterator());
    const bool shapeOk = turns ? parts.size() == 2 : parts.size() >= 1 && parts.size() <= 4;
    const bool partsOk = std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
      return std::regex_match(part, iconPart);
    });
    if (!shapeOk || !partsOk)
      problems.push_back("line " + std::to_string(number) + ": malformed icon " + line.icon);
    std::string folded = line.sprite;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (const auto [first, inserted] = seen.emplace(folded, number); !inserted) {
      problems.push_back("line " + std::to_string(number) + ": " + line.sprite + " already on line " +
                         std::to_string(first->second));
    }
    lines.push_back(line);
  }
  return lines;
}

TEST(AssetIconList, IsWellFormedWithoutDuplicates) {
  std::vector<std::string> problems;
  const std::vector<IconLine> lines = ReadIconList(problems);
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
  EXPECT_GT(lines.size(), 150u);
}

TEST(AssetIconList, HasASpriteForEverythingTheGameShows) {
  std::vector<std::string> problems;
  std::set<std::string> sprites;
  for (const IconLine& line : ReadIconList(problems)) sprites.insert(line.sprite);

  const std::map<std::string, std::vector<std::string>> required{
      {"Cards", {"Hearts", "Diamonds", "Spades", "Clubs", "back"}},
      {"Items",
       {"cellEmpty", "item_poison", "item_cold", "item_curse", "item_shield", "item_life", "item_clean",
        "item_recharge", "item_extraMana", "item_healMoral", "item_fire", "item_light", "item_weak"}},
      {"Status", {"poison", "cold", "curse", "shield", "fire", "light", "weak", "spikes", "stun"}},
      {"Intents",
       {"canAttack", "canArmor", "canArmorOther", "canHeal", "canHealOther", "canPray", "canPrayOther",
        "canShield", "canPoison", "canFire", "canStun", "canLightning", "canWeakness", "canCurse"}},
      {"Heroes",
       {"warrior", "mage", "warrior_rookie", "warrior_paladin", "warrior_knight", "warrior_inquisitor",
        "warrior_shield_carrier", "warrior_light_bringer", "warrior_dark_knight", "mage_rookie"}},
      {"Enemies", {"ent", "golem", "ogre"}},
      {"Map", {"chest", "elite", "shop", "enemie", "boss", "eventMap"}},
      {"Chests", {"closed", "open", "mimic"}},
      {"Backgrounds", {"forest", "village", "swamp"}},
      {"Resources", {"gold", "mana", "life", "armour", "morale"}},
      {"UI", {"play", "settings", "close", "back", "continue"}},
  };
  for (const auto& [folder, names] : required) {
    for (const std::string& name : names) {
      EXPECT_TRUE(sprites.contains(folder + "/" + name)) << "no sprite " << folder << "/" << name;
    }
  }
  // Every die and every relic the game knows has its picture, named as the game names the kind.
  for (std::string_view name : kDiceTypeNames) {
    EXPECT_TRUE(sprites.contains("Dice/" + std::string(name))) << "no sprite Dice/" << name;
  }
  for (std::string_view name : kTypeRelicNames) {
    EXPECT_TRUE(sprites.contains("Relics/" + std::string(name))) << "no sprite Relics/" << name;
  }
  for (const char* suit : {"Hearts", "Diamonds", "Spades", "Clubs"}) {
    for (int value = 2; value <= 14; ++value) {
      EXPECT_TRUE(sprites.contains("Cards/" + std::string(suit) + "_" + std::to_string(value)))
          << suit << value;
    }
  }
}

}  // namespace
