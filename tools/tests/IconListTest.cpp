// assets/icons.txt has a picture for everything the game shows. The list is read by the extractor itself
// (its grammar, duplicates and errors are the extractor's and are tested with it), which hands over the
// sprite names.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/Scripts/DiceType.h"
#include "game/Scripts/TypeRelic.h"

namespace {

// Makes one shell word of any text. Nothing is special inside single quotes except the quote
// itself, so each one closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The sprite names of the list, as the extractor reads it; a list it refuses fails the test that asked.
std::set<std::string> SpriteNames() {
  const std::string node = HALVANE_NODE;
  if (node.empty()) return {};
  // The environment variable overrides the source folder compiled into the test, so the same
  // binary can check another checkout.
  const char* root = std::getenv("HALVANE_SOURCE_DIR");
  if (root == nullptr) root = HALVANE_TOOLS_SOURCE_DIR;
  // The process id keeps test processes that run at the same time from sharing one names file.
  const std::filesystem::path names =
      std::filesystem::temp_directory_path() / ("halvane_icon_names_" + std::to_string(::getpid()) + ".txt");
  const std::string command =
      Quoted(node) + " " + Quoted(std::string(root) + "/tools/icons/extract-icons.mjs") + " --list " +
      Quoted(std::string(root) + "/assets/icons.txt") + " --names " + Quoted(names.string());
  const int status = std::system(command.c_str());
  // WIFEXITED comes first because the exit code means something only after a normal exit, not
  // after a signal. EXPECT is used since ASSERT cannot return from a function with a result; the
  // code below still runs, and a names file that was never written gives an empty set.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the extractor refused the list: " << command;
  std::set<std::string> sprites;
  std::ifstream file(names);
  // One sprite name a line, written as folder/name.
  for (std::string line; std::getline(file, line);) sprites.insert(line);
  std::error_code ignored;
  // The error_code overload does not throw when the file was never created.
  std::filesystem::remove(names, ignored);
  return sprites;
}

// The lower bound catches a list that is accepted but mostly empty. The names are in a set, so
// repeats do not help to reach it.
TEST(AssetIconList, TheExtractorReadsTheWholeList) {
  if (std::string(HALVANE_NODE).empty()) GTEST_SKIP() << "node was not found when the build was configured";
  EXPECT_GT(SpriteNames().size(), 150u);
}

TEST(AssetIconList, HasASpriteForEverythingTheGameShows) {
  // Without node the set would be empty and every check below would fail, so the test is skipped
  // instead.
  if (std::string(HALVANE_NODE).empty()) GTEST_SKIP() << "node was not found when the build was configured";
  const std::set<std::string> sprites = SpriteNames();

  // Keyed by sprite folder: "Items" with "item_fire" asks for Items/item_fire. A new picture
  // outside the dice, relics and numbered cards has to be added here by hand to be checked.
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
      // EXPECT rather than ASSERT, so one run names all the missing sprites.
      EXPECT_TRUE(sprites.contains(folder + "/" + name)) << "no sprite " << folder << "/" << name;
    }
  }
  // Every die and every relic the game knows has its picture, named as the game names the kind.
  for (std::string_view name : kDiceTypeNames) {
    // The names come from the game's own table, so a new die without a picture fails here with no
    // change to the test.
    EXPECT_TRUE(sprites.contains("Dice/" + std::string(name))) << "no sprite Dice/" << name;
  }
  for (std::string_view name : kTypeRelicNames) {
    EXPECT_TRUE(sprites.contains("Relics/" + std::string(name))) << "no sprite Relics/" << name;
  }
  for (const char* suit : {"Hearts", "Diamonds", "Spades", "Clubs"}) {
    // Values 2 to 14 in four suits make 52 names, from Cards/Hearts_2 to Cards/Clubs_14.
    for (int value = 2; value <= 14; ++value) {
      EXPECT_TRUE(sprites.contains("Cards/" + std::string(suit) + "_" + std::to_string(value)))
          << suit << value;
    }
  }
}

}  // namespace
