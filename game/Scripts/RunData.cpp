/*
 * Reads the run settings and the relic table from JSON text into plain structs, then copies them
 * into the objects that use them. Each loader reads a file and passes its text to the matching
 * parser, which throws at the first broken rule, so no half-filled result gets out. One
 * RunSettings is shared between two Apply overloads: the multipliers go to CardResult and the rest
 * to MovingDice, so both calls are needed.
 */
#include "Scripts/RunData.h"

#include <algorithm>

#include "Scripts/Help/GameAssetFolder.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/Poker/CardResult.h"

namespace {

using Json = DataReader::Json;

// The hands from the lowest to the highest, as the evaluator ranks them: in the authored multiplier order.
constexpr std::array<DeckResult, kMultiplierCount> kHandsByRank = {
    DeckResult::Pair,       DeckResult::TwoPair,    DeckResult::ThreeOfKind, DeckResult::Straight,
    DeckResult::Flush,      DeckResult::FullHouse,  DeckResult::FourOfKind,  DeckResult::StraightFlush,
    DeckResult::HouseFlush, DeckResult::FiveOfKind, DeckResult::RoyalFlush,  DeckResult::FiveFlush,
};

// Works in two passes: the first refuses keys that are no ranked hand, the second reads the hands
// from lowest to highest and compares each with the one before. Equal neighbours pass: Pair 2,
// TwoPair 2, ThreeOfKind 3 is accepted. With TwoPair 2, a ThreeOfKind of 1.5 is refused, and the
// message names TwoPair as the limit.
std::array<float, kMultiplierCount> ParseMultipliers(const DataReader& reader) {
  reader.ExpectObject();
  std::array<float, kMultiplierCount> multipliers{};
  for (auto it = reader.value().begin(); it != reader.value().end(); ++it) {
    const bool known = std::any_of(kHandsByRank.begin(), kHandsByRank.end(),
                                   [&](DeckResult hand) { return DeckResultName(hand) == it.key(); });
    if (!known) reader.Fail("is not a hand (Pair ... FiveFlush; high card always pays 1)", it.key());
  }
  // High card pays 1, and no hand pays less than one below it.
  float lower = 1;
  std::string lowerName = "high card";
  for (DeckResult hand : kHandsByRank) {
    const std::string name(DeckResultName(hand));
    const float value = reader.NumberIn(name, 1, RunData::kMostMultiplier);
    if (value < lower) {
      reader.Fail("must be at least the " + lowerName + " multiplier: a higher hand never pays less", name);
    }
    // The slot comes from MultiplierIndexOf, not from the loop's position, so the array follows
    // the mapping that its readers use.
    multipliers[MultiplierIndexOf(hand)] = value;
    // Moving the limit up at each step makes the whole list non-decreasing, though only neighbours
    // are compared.
    lower = value;
    lowerName = name;
  }
  return multipliers;
}

// `names` must point to at least `count` names. An entry's place in the result is its sub-class's
// number, so the file has to repeat the name expected there: among the warriors, place 1 must be
// "paladin", and "knight" in that place is refused instead of giving the paladin another hero's
// texts.
std::vector<SubClassTexts> ParseSubClasses(const DataReader& reader, const std::string_view* names,
                                           size_t count) {
  reader.ExpectList(count);
  std::vector<SubClassTexts> texts;
  for (size_t i = 0; i < count; ++i) {
    const DataReader entry = reader.Element(i);
    entry.ExpectObject();
    entry.OnlyKeys({"subClass", "name", "description"});
    if (entry.Text("subClass") != names[i]) {
      entry.Fail("must be " + std::string(names[i]) + ", the sub-class of place " + std::to_string(i),
                 "subClass");
    }
    texts.push_back({entry.TextKey("name"), entry.TextKey("description")});
  }
  return texts;
}

}  // namespace

namespace RunData {

RunSettings ParseSettings(std::string_view text, const std::string& source) {
  const Json root = DataReader::ParseText(text, source);
  const DataReader top(root, source, "");
  top.ExpectObject();
  top.OnlyKeys({"hand", "colours", "heroes"});
  RunSettings settings;

  const DataReader hand = top.Child("hand");
  hand.ExpectObject();
  hand.OnlyKeys({"slots", "mana", "dieFlightSeconds", "multipliers"});
  settings.startChipsCount = hand.IntIn("slots", 1, kMostHandSlots);
  settings.valueMana = hand.IntIn("mana", 0, kMostMana);
  settings.timeMove = hand.NumberIn("dieFlightSeconds", 0, 5);
  settings.multipliers = ParseMultipliers(hand.Child("multipliers"));

  const DataReader colours = top.Child("colours");
  colours.ExpectObject();
  colours.OnlyKeys({"noMana", "yesMana"});
  settings.noMana = colours.Colour("noMana");
  settings.yesMana = colours.Colour("yesMana");

  const DataReader heroes = top.Child("heroes");
  heroes.ExpectObject();
  heroes.OnlyKeys({"warrior", "mage"});
  // The names go in as pointer and length because the two arrays differ in size, and so in type.
  settings.warriors = ParseSubClasses(heroes.Child("warrior"), kWarriorNames.data(), kWarriorNames.size());
  settings.mages = ParseSubClasses(heroes.Child("mage"), kMageNames.data(), kMageNames.size());
  return settings;
}

RunSettings LoadSettings(const std::filesystem::path& path) {
  return ParseSettings(DataReader::ReadFile(path.string()), path.string());
}

std::filesystem::path SettingsPath() {
  return GameAssetFolder::DataFile("run.json");
}

RelicTable ParseRelics(std::string_view text, const std::string& source) {
  const Json root = DataReader::ParseText(text, source);
  const DataReader top(root, source, "");
  top.ExpectObject();
  top.OnlyKeys({"relics"});
  const DataReader list = top.Child("relics");
  // The list needs exactly one entry per relic kind, so a new TypeRelic also needs its entry in
  // the file.
  list.ExpectList(kTypeRelicCount);
  RelicTable relics;
  for (int kind = 0; kind < kTypeRelicCount; ++kind) {
    const DataReader entry = list.Element(kind);
    entry.ExpectObject();
    entry.OnlyKeys({"kind", "name", "description", "picture"});
    const std::string_view expected = TypeRelicName(static_cast<TypeRelic>(kind));
    // The table is indexed by kind, so two swapped entries would show each relic with the other's
    // texts and picture; the repeated kind name catches that.
    if (entry.Text("kind") != expected) {
      entry.Fail("must be " + std::string(expected) + ": relics are listed in the order of their kinds",
                 "kind");
    }
    relics[kind] = {entry.TextKey("name"), entry.TextKey("description"), entry.SpriteName("picture")};
  }
  return relics;
}

RelicTable LoadRelics(const std::filesystem::path& path) {
  return ParseRelics(DataReader::ReadFile(path.string()), path.string());
}

std::filesystem::path RelicsPath() {
  return GameAssetFolder::DataFile("relics.json");
}

// The name and description lists are parallel: entry i of both belongs to sub-class i. They are
// cleared first, since appending to older contents would shift that numbering.
void Apply(const RunSettings& settings, MovingDice& controller) {
  controller.startChipsCount = settings.startChipsCount;
  controller.valueMana = settings.valueMana;
  controller.timeMove = settings.timeMove;
  controller.noMana = settings.noMana;
  controller.yesMana = settings.yesMana;
  controller.nameWarrior.clear();
  controller.discriptionWarriorLoc.clear();
  for (const SubClassTexts& texts : settings.warriors) {
    controller.nameWarrior.push_back(texts.name);
    controller.discriptionWarriorLoc.push_back(texts.description);
  }
  controller.nameMage.clear();
  controller.discriptionMageLoc.clear();
  for (const SubClassTexts& texts : settings.mages) {
    controller.nameMage.push_back(texts.name);
    controller.discriptionMageLoc.push_back(texts.description);
  }
}

// The three lists grow together, so a relic's kind is its index in all of them.
void Apply(const RelicTable& relics, MovingDice& controller) {
  controller.allSkillsName.clear();
  controller.allSkillsDiscription.clear();
  controller.allSkillsImage.clear();
  for (const RelicTexts& relic : relics) {
    controller.allSkillsName.push_back(relic.name);
    controller.allSkillsDiscription.push_back(relic.description);
    controller.allSkillsImage.push_back(relic.picture);
  }
}

// assign replaces the old contents, leaving exactly kMultiplierCount entries.
void Apply(const RunSettings& settings, CardResult& evaluator) {
  evaluator.multiplierResult.assign(settings.multipliers.begin(), settings.multipliers.end());
}

}  // namespace RunData
