/*
 * Checks the menu's data from two sides: the authored file is loaded and compared with the
 * expected dice, and broken variants of a small valid text are parsed to see that each is refused
 * with a message naming the place. The variants come from With, which swaps one piece of
 * kGoodFile.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Help/DataReader.h"
#include "Scripts/MenuData.h"

namespace {

// Two dice are needed so that a fault in the second one can prove the index in the message, as in
// newRunDice[1].cost.
const char* const kGoodFile = R"({
  "newRunDice": [{"kind": "plus", "value": 2, "cost": 1}, {"kind": "heartsToClubs", "value": 0, "cost": 2}],
  "difficulties": [{"name": "Menu.difficulty_0"}],
  "storePage": "https://halvane.example/store"
})";

// Replaces the first occurrence only, and the piece must exist: a failed find makes replace throw
// std::out_of_range.
std::string With(const std::string& from, const std::string& to) {
  std::string text = kGoodFile;
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(MenuData, TheAuthoredFileHoldsTheNineDiceOfANewRun) {
  const MenuSettings settings = MenuData::Load(MenuData::Path());
  // Order matters, since the position becomes the record number in the save: entry 2,
  // spadesToClubs, is stored as Dice_type_2. The fields are kind, value and cost.
  const std::vector<StartingDie> expected = {
      {DiceType::plus, 2, 1},          {DiceType::plus, 1, 1},  {DiceType::spadesToClubs, 0, 2},
      {DiceType::minus, 2, 1},         {DiceType::minus, 1, 1}, {DiceType::diamondsToClubs, 0, 2},
      {DiceType::heartsToClubs, 0, 2}, {DiceType::plus, 3, 1},  {DiceType::minus, 3, 1}};
  EXPECT_EQ(settings.newRunDice, expected);
  EXPECT_EQ(settings.difficulties.size(), 4u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(settings.storePage.rfind("https://", 0), 0u);
}

TEST(MenuData, ABrokenFileIsRefusedNamingThePlace) {
  struct Case {
    std::string text;
    std::string message;
  };
  // The messages are matched as parts of the full text. The value 15 lies one above its range and
  // the cost -1 one below.
  const Case cases[] = {
      {With("\"plus\"", "\"sideways\""), "menu.json: newRunDice[0].kind: is not a die kind"},
      {With("\"plus\"", "\"none\""), "menu.json: newRunDice[0].kind: is not a die kind"},
      {With("\"value\": 2", "\"value\": 15"), "menu.json: newRunDice[0].value: must be 0 to 14"},
      {With("\"cost\": 2", "\"cost\": -1"), "menu.json: newRunDice[1].cost: must be 0 to 20"},
      {With("[{\"name\": \"Menu.difficulty_0\"}]", "[]"), "menu.json: difficulties: must hold 1 to 10"},
      {With("https://halvane.example/store", "file:///etc/passwd"), "menu.json: storePage: must be a plain"},
      {With("\"storePage\"", "\"storeLink\""), "menu.json: storeLink: unknown key"},
      {With("\"cost\": 1}", "\"cost\": 1, \"bonus\": 1}"), "menu.json: newRunDice[0].bonus: unknown key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      MenuData::Parse(c.text, "menu.json");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const DataFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
