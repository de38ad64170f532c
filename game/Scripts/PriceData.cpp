/*
 * Turns the JSON text of the spending settings into a SpendingSettings and copies part of it onto
 * the controller. Load reads a file and hands its text to Parse, which goes through the four
 * sections in turn and checks keys, ranges and families on the way, so a result comes back only
 * when the whole text has passed. Apply leaves rewardDice, shopDice, shopRelics and
 * offerRelicSlots out, so code that needs those counts has to take them from the settings.
 */
#include "Scripts/PriceData.h"

#include <algorithm>

#include "Scripts/Help/DataReader.h"
#include "Scripts/Help/GameAssetFolder.h"
#include "Scripts/MovingDice/MovingDice.h"

namespace {

using Json = DataReader::Json;

// Compares the text with kDiceTypeNames exactly, case included, and uses the position found as the
// enum value, so that table must stay in the order of DiceType. Fail throws, which is why no
// return follows the last call.
DiceType KindNamed(const DataReader& entry) {
  if (!entry.value().is_string()) entry.Fail("must be a die kind's name");
  const std::string name = entry.value().get<std::string>();
  for (int kind = 0; kind < kDiceTypeCount; ++kind) {
    if (kDiceTypeNames[kind] == name) return static_cast<DiceType>(kind);
  }
  entry.Fail("\"" + name + "\" is not a die kind");
}

// A source suit's family: exactly its three suit changers, each once, in the order the arrows step.
std::vector<DiceType> ParseFamily(const DataReader& families, std::string_view suit,
                                  const std::vector<DiceType>& changers) {
  const DataReader list = families.Child(suit);
  // The exact length and the two tests in the loop work together: as many entries as changers,
  // each a changer and none repeated, means that no changer is left out.
  list.ExpectList(changers.size());
  std::vector<DiceType> family;
  for (size_t i = 0; i < changers.size(); ++i) {
    const DataReader entry = list.Element(i);
    const DiceType kind = KindNamed(entry);
    if (std::find(changers.begin(), changers.end(), kind) == changers.end()) {
      entry.Fail("must be a suit changer from " + std::string(suit));
    }
    if (std::find(family.begin(), family.end(), kind) != family.end()) {
      entry.Fail("names " + std::string(DiceTypeName(kind)) + " a second time");
    }
    family.push_back(kind);
  }
  return family;
}

}  // namespace

namespace PriceData {

SpendingSettings Parse(std::string_view text, const std::string& source) {
  const Json root = DataReader::ParseText(text, source);
  const DataReader top(root, source, "");
  top.ExpectObject();
  // Unknown keys are refused, so a misspelt setting is reported rather than passed over.
  top.OnlyKeys({"prices", "stock", "deck", "suitFamilies"});
  SpendingSettings settings;

  const DataReader prices = top.Child("prices");
  prices.ExpectObject();
  prices.OnlyKeys({"die", "relic", "fullHeal", "upgrade"});
  settings.diePrice = prices.IntIn("die", 1, kMostPrice);
  settings.relicPrice = prices.IntIn("relic", 1, kMostPrice);
  settings.fullHealPrice = prices.IntIn("fullHeal", 1, kMostPrice);
  settings.upgradePrice = prices.IntIn("upgrade", 1, kMostPrice);
  // A relic changes every fight that follows; a die is one of many in the bag.
  if (settings.relicPrice <= settings.diePrice) prices.Fail("must be more than the price of a die", "relic");

  const DataReader stock = top.Child("stock");
  stock.ExpectObject();
  stock.OnlyKeys({"rewardDice", "shopDice", "shopRelics", "offerRelicSlots", "chestRelics"});
  settings.rewardDice = stock.IntIn("rewardDice", 1, kMostOffered);
  settings.shopDice = stock.IntIn("shopDice", 1, kMostOffered);
  settings.shopRelics = stock.IntIn("shopRelics", 1, kMostOffered);
  settings.offerRelicSlots = stock.IntIn("offerRelicSlots", 1, kMostOffered);
  // The slot count is the upper limit here, so it has to be read first: with 3 slots, a chest that
  // asks for 4 relics is refused.
  settings.chestRelics = stock.IntIn("chestRelics", 1, settings.offerRelicSlots);

  const DataReader deck = top.Child("deck");
  deck.ExpectObject();
  deck.OnlyKeys({"columns"});
  settings.deckColumns = deck.IntIn("columns", 1, kMostDeckColumns);

  const DataReader families = top.Child("suitFamilies");
  families.ExpectObject();
  families.OnlyKeys({"diamonds", "spades", "hearts", "clubs"});
  using enum DiceType;
  // The braces only say which kinds are permitted. Their order has no effect, because each family
  // keeps the order of the file.
  settings.diamondsFamily =
      ParseFamily(families, "diamonds", {diamondsToSpades, diamondsToHearts, diamondsToClubs});
  settings.spadesFamily = ParseFamily(families, "spades", {spadesToHearts, spadesToDiamonds, spadesToClubs});
  settings.heartsFamily = ParseFamily(families, "hearts", {heartsToSpades, heartsToDiamonds, heartsToClubs});
  settings.clubsFamily = ParseFamily(families, "clubs", {clubsToDiamonds, clubsToSpades, clubsToHearts});
  return settings;
}

SpendingSettings Load(const std::filesystem::path& path) {
  return Parse(DataReader::ReadFile(path.string()), path.string());
}

std::filesystem::path Path() {
  return GameAssetFolder::DataFile("prices.json");
}

// Every field is assigned, not appended to, so a second call replaces the earlier values.
void Apply(const SpendingSettings& settings, MovingDice& controller) {
  controller.cellRewardDice = settings.diePrice;
  controller.cellShopRelic = settings.relicPrice;
  controller.cellRewardRestoreHP = settings.fullHealPrice;
  controller.cellRewardUpgrade = settings.upgradePrice;
  controller.deckColumns = settings.deckColumns;
  controller.chestRelicCount = settings.chestRelics;
  controller.updateDiamond = settings.diamondsFamily;
  controller.updateSpades = settings.spadesFamily;
  controller.updateHearts = settings.heartsFamily;
  controller.updateClubs = settings.clubsFamily;
}

}  // namespace PriceData
