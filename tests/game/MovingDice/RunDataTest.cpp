// The run's settings and relic texts: the game's files pass and name only texts, pictures and hands that
// exist; broken files are refused naming the file and the place.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../Poker/PokerTestSupport.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/CardResult.h"
#include "Scripts/RunData.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"

namespace movingdice_test {
namespace {

using Json = nlohmann::json;

// A file that can't be opened gives an empty string, not an error. The icon set is then empty and
// the picture checks fail, while Json::parse throws on the empty text.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Takes the first word of each line as the name and ignores the rest, so a line "Relics/crown 3 4"
// would add "Relics/crown". The '#' of a comment must be the line's first character.
std::set<std::string> IconNames() {
  std::set<std::string> names;
  std::istringstream lines(ReadText(std::filesystem::path(HALVANE_ASSET_DIR) / "icons.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name;
    // A line holding just blanks passes the test above but yields no word, so nothing is inserted
    // for it.
    if (words >> name) names.insert(name);
  }
  return names;
}

// Localization is static state shared by the whole test program. It is reset before the game's
// folder is loaded and again after the test, so neither texts nor the chosen language carry over
// from or into other tests.
class SheetTexts : public testing::Test {
 protected:
  SheetTexts() {
    engine::Localization::Reset();
    engine::Localization::LoadFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
  }
  ~SheetTexts() override { engine::Localization::Reset(); }

  // The key has a text of its own in every language of the game.
  void ExpectTranslated(const std::string& key) {
    // A set keeps equal texts once, so its size is the number of different translations: twelve
    // languages that agree on one word in three of them give 10.
    std::set<std::string> texts;
    for (const std::string& language : engine::Localization::Languages()) {
      // The language stays changed after the loop. The next key sets its own at each step, and the
      // fixture's destructor resets the last one.
      engine::Localization::SetLanguage(language);
      std::string text;
      // If Get throws, the text stays empty and the next check fails too, but the loop goes on and
      // shows the other languages that lack the key.
      EXPECT_NO_THROW(text = engine::Localization::Get(key)) << key << " in " << language;
      EXPECT_FALSE(text.empty()) << key << " in " << language;
      // A text equal to its key would satisfy the emptiness check above, though the player would
      // see a raw key.
      EXPECT_NE(text, key) << key << " in " << language;
      texts.insert(text);
    }
    // Guards the loop itself: with no languages loaded its checks would never run and so could not
    // fail.
    EXPECT_EQ(engine::Localization::Languages().size(), 12u);
    // Translated, not copied: names such as "Paladin" may agree in a few languages, never in most.
    EXPECT_GE(texts.size(), 6u) << key;
  }
};

TEST_F(SheetTexts, TheGamesSettingsAndRelicsNameTextsAndPicturesThatExist) {
  const RunSettings settings = RunData::LoadSettings(RunData::SettingsPath());
  const RelicTable relics = RunData::LoadRelics(RunData::RelicsPath());
  EXPECT_EQ(settings.startChipsCount, 5);
  EXPECT_EQ(settings.valueMana, 3);
  EXPECT_FLOAT_EQ(settings.timeMove, 0.2f);
  // The sizes are fixed before the lists are walked, since an empty list would pass the loops
  // below without checking a text.
  ASSERT_EQ(settings.warriors.size(), 7u);
  ASSERT_EQ(settings.mages.size(), 1u);
  // Pointers let one loop walk both lists without copying them.
  for (const auto* list : {&settings.warriors, &settings.mages}) {
    for (const SubClassTexts& texts : *list) {
      ExpectTranslated(texts.name);
      ExpectTranslated(texts.description);
    }
  }
  const std::set<std::string> icons = IconNames();
  // The kind is the index into the table, so the loop covers each relic from 0 to kTypeRelicCount
  // - 1.
  for (int kind = 0; kind < kTypeRelicCount; ++kind) {
    ExpectTranslated(relics[kind].name);
    ExpectTranslated(relics[kind].description);
    // The picture must equal an icon name in full, folder part included.
    EXPECT_TRUE(icons.contains(relics[kind].picture)) << relics[kind].picture;
  }
}

// Hands scored by the game's scorer with the game's multipliers, from the lowest hand to the highest.
TEST(RunSettings, AHigherHandNeverPaysLess) {
  const RunSettings settings = RunData::LoadSettings(RunData::SettingsPath());
  struct Ranked {
    const char* board;
    DeckResult hand;
  };
  // The order of the rows is what is tested: each hand must pay more than the row above it.
  // HouseFlush, FiveOfKind and FiveFlush need repeated cards, such as 7H three times, which a
  // single deck could not give.
  const Ranked ranked[] = {
      {"KC 9D 7S 4H 2C", DeckResult::None},          {"7C 7D QS 4H 2C", DeckResult::Pair},
      {"7C 7D 4S 4H 2C", DeckResult::TwoPair},       {"7C 7D 7S 4H 2C", DeckResult::ThreeOfKind},
      {"9C 8D 7S 6H 5C", DeckResult::Straight},      {"KH 9H 7H 4H 2H", DeckResult::Flush},
      {"7C 7D 7S 4H 4C", DeckResult::FullHouse},     {"7C 7D 7S 7H 2C", DeckResult::FourOfKind},
      {"9S 8S 7S 6S 5S", DeckResult::StraightFlush}, {"7H 7H 7H 4H 4H", DeckResult::HouseFlush},
      {"7C 7D 7S 7H 7C", DeckResult::FiveOfKind},    {"AD KD QD JD 10D", DeckResult::RoyalFlush},
      {"7H 7H 7H 7H 7H", DeckResult::FiveFlush},
  };
  // One evaluator scores the thirteen boards in turn, so a result left over from an earlier board
  // would show up as a wrong hand or multiplier.
  HandEvaluator evaluator(settings.multipliers);
  // Starting at 0 means the lowest hand just has to pay something above nothing.
  float lower = 0;
  for (const Ranked& r : ranked) {
    Board board = poker_test::ParseBoard(r.board);
    evaluator.Score(board, false, ScoringContext{});
    EXPECT_EQ(evaluator.Result().deckResult, r.hand) << r.board;
    // Strictly greater, so two neighbouring hands with equal multipliers fail here, although the
    // refusal text for Flush below asks for no more than "at least".
    EXPECT_GT(evaluator.Result().currentMultiplier, lower) << r.board;
    lower = evaluator.Result().currentMultiplier;
  }
}

// Covers the three Apply overloads: settings into the controller, relics into the controller and
// settings into the evaluator. The controller needs both of its calls, as the relic lists come
// from the second.
TEST(RunSettings, ApplyFillsTheControllersAndTheEvaluatorsFields) {
  const RunSettings settings = RunData::LoadSettings(RunData::SettingsPath());
  const RelicTable relics = RunData::LoadRelics(RunData::RelicsPath());
  MovingDice controller;
  CardResult evaluator;
  RunData::Apply(settings, controller);
  RunData::Apply(relics, controller);
  RunData::Apply(settings, evaluator);
  EXPECT_EQ(controller.startChipsCount, 5);
  EXPECT_EQ(controller.valueMana, 3);
  // The colours are compared with each other, not with fixed values, so they may be changed in the
  // settings as long as they can be told apart.
  EXPECT_NE(controller.noMana, controller.yesMana);
  EXPECT_EQ(controller.nameWarrior.size(), 7u);
  EXPECT_EQ(controller.discriptionMageLoc, std::vector<std::string>{"Localization.mageDesc_rookie"});
  // Stops the test on a wrong size, because the next lines index place 17.
  ASSERT_EQ(controller.allSkillsName.size(), static_cast<size_t>(kTypeRelicCount));
  // Names and pictures are parallel lists indexed by relic kind: place 17 in both must belong to
  // the same relic.
  EXPECT_EQ(controller.allSkillsName[17], "Localization.relicName_add_x_if_king");
  EXPECT_EQ(controller.allSkillsImage[17], "Relics/add_x_if_king");
  ASSERT_EQ(evaluator.multiplierResult.size(), static_cast<size_t>(kMultiplierCount));
  // The place is found through MultiplierIndexOf, not by using the hand's own value as an index.
  EXPECT_EQ(evaluator.multiplierResult[MultiplierIndexOf(DeckResult::TwoPair)], 2.0f);
}

// Reads and parses the file anew on each call, so a case can break its copy without touching the
// next one. The refusals therefore start from settings the game really uses.
Json GameSettings() {
  return Json::parse(ReadText(RunData::SettingsPath()));
}

Json GameRelics() {
  return Json::parse(ReadText(RunData::RelicsPath()));
}

// One way to break a good file. The name becomes part of the gtest name, so it must be unique
// within its suite and hold just letters, digits or underscores. The edit changes the JSON in
// place.
struct Refusal {
  const char* name;
  std::function<void(Json&)> breakIt;
  const char* message;  // what the error says, after the file's name
};

class SettingsRefusals : public testing::TestWithParam<Refusal> {};

// Breaks a good copy, writes it back to text and parses that. "run.json" is merely the name handed
// to the parser, which must put it in front of the message.
TEST_P(SettingsRefusals, NameTheFileAndThePlace) {
  Json settings = GameSettings();
  GetParam().breakIt(settings);
  try {
    RunData::ParseSettings(settings.dump(), "run.json");
    // FAIL records the failure and returns from the test; it throws nothing, so the handler below
    // does not see it. An exception of another type leaves the test, and gtest reports that as a
    // failure.
    FAIL() << "accepted";
  } catch (const DataFileError& error) {
    // The whole text is compared, so a change of wording in the parser has to be repeated in the
    // table.
    EXPECT_EQ(std::string(error.what()), std::string("run.json: ") + GetParam().message);
  }
}

// Each edit leaves valid JSON, so the refusal comes from the checks on content. Some cases sit
// just outside a range, such as 0 slots for 1 to 8. A Flush of 2.8 is refused for being below
// Straight, not for its range. Erasing index 6 drops the last of seven warriors, and swapping
// places 1 and 2 must be reported at the first wrong place, 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRefusals,
    testing::Values(
        Refusal{"noSlots", [](Json& j) { j["hand"]["slots"] = 0; }, "hand.slots: must be 1 to 8 (is 0)"},
        Refusal{"fractionalMana", [](Json& j) { j["hand"]["mana"] = 2.5; },
                "hand.mana: must be a whole number"},
        Refusal{"missingMana", [](Json& j) { j["hand"].erase("mana"); }, "hand.mana: is missing"},
        Refusal{"slowDie", [](Json& j) { j["hand"]["dieFlightSeconds"] = 9; },
                "hand.dieFlightSeconds: must be 0 to 5 (is 9)"},
        Refusal{"unknownHand", [](Json& j) { j["hand"]["multipliers"]["HighCard"] = 1; },
                "hand.multipliers.HighCard: is not a hand (Pair ... FiveFlush; high card always pays 1)"},
        Refusal{"missingHand", [](Json& j) { j["hand"]["multipliers"].erase("Flush"); },
                "hand.multipliers.Flush: is missing"},
        Refusal{"pairBelowHighCard", [](Json& j) { j["hand"]["multipliers"]["Pair"] = 0.5; },
                "hand.multipliers.Pair: must be 1 to 100 (is 0.5)"},
        Refusal{"flushBelowStraight", [](Json& j) { j["hand"]["multipliers"]["Flush"] = 2.8; },
                "hand.multipliers.Flush: must be at least the Straight multiplier: a higher hand never pays "
                "less"},
        Refusal{"badColour", [](Json& j) { j["colours"]["noMana"] = "red"; },
                "colours.noMana: must be a colour written #RRGGBB or #RRGGBBAA (is \"red\")"},
        Refusal{"unknownKey", [](Json& j) { j["hand"]["slot"] = 5; }, "hand.slot: unknown key"},
        Refusal{"shortWarriors", [](Json& j) { j["heroes"]["warrior"].erase(6); },
                "heroes.warrior: must hold 7 entries (holds 6)"},
        Refusal{"swappedSubClass",
                [](Json& j) { std::swap(j["heroes"]["warrior"][1], j["heroes"]["warrior"][2]); },
                "heroes.warrior[1].subClass: must be paladin, the sub-class of place 1"},
        Refusal{"badKey", [](Json& j) { j["heroes"]["mage"][0]["name"] = "two;keys"; },
                "heroes.mage[0].name: must be a localization key: one line of text without ';' or '\"'"}),
    [](const auto& info) { return std::string(info.param.name); });

// A type of its own gives these cases their own suite name and test body, while the Refusal rows
// have the same form.
class RelicRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(RelicRefusals, NameTheFileAndThePlace) {
  Json relics = GameRelics();
  GetParam().breakIt(relics);
  try {
    RunData::ParseRelics(relics.dump(), "relics.json");
    FAIL() << "accepted";
  } catch (const DataFileError& error) {
    EXPECT_EQ(std::string(error.what()), std::string("relics.json: ") + GetParam().message);
  }
}

// Erasing index 30 drops the last of 31 relics and leaves 30. Swapping places 3 and 4 makes both
// wrong; the message must name place 3 and the kind that belongs there.
INSTANTIATE_TEST_SUITE_P(
    Cases, RelicRefusals,
    testing::Values(
        Refusal{"missingRelic", [](Json& j) { j["relics"].erase(30); },
                "relics: must hold 31 entries (holds 30)"},
        Refusal{"outOfOrder", [](Json& j) { std::swap(j["relics"][3], j["relics"][4]); },
                "relics[3].kind: must be maxCountChips: relics are listed in the order of their kinds"},
        Refusal{"badPicture", [](Json& j) { j["relics"][7]["picture"] = "../crown"; },
                "relics[7].picture: must be a sprite name such as Relics/crown (is \"../crown\")"},
        Refusal{"emptyName", [](Json& j) { j["relics"][0]["name"] = ""; },
                "relics[0].name: must be a localization key: one line of text without ';' or '\"'"},
        Refusal{"numberName", [](Json& j) { j["relics"][2]["description"] = 5; },
                "relics[2].description: must be a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunData, NotJsonOrAMissingFileIsRefusedNamingIt) {
  // Here the type of the error is enough, so the parser's own description of the broken JSON is
  // left open.
  EXPECT_THROW(RunData::ParseSettings("{ hand", "run.json"), DataFileError);
  try {
    RunData::LoadRelics("/nonexistent/relics.json");
    FAIL();
  } catch (const DataFileError& error) {
    // The path appears in the message just as it was passed in.
    EXPECT_EQ(std::string(error.what()), "/nonexistent/relics.json: cannot be read");
  }
}

}  // namespace
}  // namespace movingdice_test
