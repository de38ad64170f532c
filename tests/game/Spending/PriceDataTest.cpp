/*
 * Checks the price file's rules from both sides: the game's own file must load and give sensible
 * numbers, and texts with one broken part must be refused with the place of the fault. The broken
 * texts come from File, which fills a complete valid frame with the parts a case passes in. They
 * go straight to Parse with a made-up file name, so nothing is written to disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Help/DataReader.h"
#include "Scripts/PriceData.h"

namespace {

// Joins the parts into one JSON text. Prices and stock are passed without their braces, while
// hearts brings its own brackets. The defaults are valid, so a case spells out only the parts up
// to the one it breaks, and the other suit families stay correct.
std::string File(const std::string& prices, const std::string& stock = R"("rewardDice": 3, "shopDice": 4,
    "shopRelics": 3, "offerRelicSlots": 3, "chestRelics": 2)",
                 const std::string& hearts = R"(["heartsToSpades", "heartsToDiamonds", "heartsToClubs"])") {
  return R"({"prices": {)" + prices + R"(}, "stock": {)" + stock + R"(}, "deck": {"columns": 8},
    "suitFamilies": {"diamonds": ["diamondsToSpades", "diamondsToHearts", "diamondsToClubs"],
    "spades": ["spadesToHearts", "spadesToDiamonds", "spadesToClubs"], "hearts": )" +
         hearts + R"(, "clubs": ["clubsToDiamonds", "clubsToSpades", "clubsToHearts"]}})";
}

// Valid prices for the cases that break something else, so that the prices cannot be the reason
// for the refusal.
const std::string kPrices = R"("die": 20, "relic": 55, "fullHeal": 25, "upgrade": 15)";

}  // namespace

TEST(PriceDataTest, TheGamesFileReadsAndOffersRealChoices) {
  const SpendingSettings settings = PriceData::Load(PriceData::Path());
  // A won fight pays roughly one die; a shop's whole stock costs more than a map level's fights bring.
  EXPECT_LT(settings.diePrice, settings.relicPrice);
  // The worth of a fully stocked shop. With the numbers of kPrices and the default stock it would
  // be 4 * 20 + 3 * 55 = 245.
  EXPECT_GT(settings.shopDice * settings.diePrice + settings.shopRelics * settings.relicPrice, 200);
  // A chest cannot offer more relics than there are slots to show them.
  EXPECT_LE(settings.chestRelics, settings.offerRelicSlots);
  EXPECT_EQ(settings.heartsFamily.size(), 3u);
}

TEST(PriceDataTest, BrokenFilesAreRefusedNamingThePlace) {
  struct Case {
    std::string text;
    std::string place;
  };
  // Some rules join two values, and the place then names one of them: a die at 60 above a relic at
  // 55 is reported at the relic, and three chest relics for two slots at the chest. In a family, a
  // foreign or repeated entry is named by its index, here 1. A family that is too short has no
  // single wrong entry, so the list itself is named.
  const Case cases[] = {
      {File(R"("die": 0, "relic": 55, "fullHeal": 25, "upgrade": 15)"), "prices.die"},
      {File(R"("die": 60, "relic": 55, "fullHeal": 25, "upgrade": 15)"), "prices.relic"},
      {File(R"("die": 20, "relic": 55, "fullHeal": 25)"), "prices.upgrade"},
      {File(kPrices, R"("rewardDice": 3, "shopDice": 4, "shopRelics": 3, "offerRelicSlots": 2,
          "chestRelics": 3)"),
       "stock.chestRelics"},
      {File(kPrices, R"("rewardDice": 9, "shopDice": 4, "shopRelics": 3, "offerRelicSlots": 3,
          "chestRelics": 2)"),
       "stock.rewardDice"},
      {File(kPrices, R"("rewardDice": 3, "shopDice": 4, "shopRelics": 3, "offerRelicSlots": 3,
          "chestRelics": 2)",
            R"(["heartsToSpades", "spadesToDiamonds", "heartsToClubs"])"),
       "suitFamilies.hearts[1]"},
      {File(kPrices, R"("rewardDice": 3, "shopDice": 4, "shopRelics": 3, "offerRelicSlots": 3,
          "chestRelics": 2)",
            R"(["heartsToSpades", "heartsToSpades", "heartsToClubs"])"),
       "suitFamilies.hearts[1]"},
      {File(kPrices, R"("rewardDice": 3, "shopDice": 4, "shopRelics": 3, "offerRelicSlots": 3,
          "chestRelics": 2)",
            R"(["heartsToSpades", "heartsToClubs"])"),
       "suitFamilies.hearts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    try {
      PriceData::Parse(c.text, "prices.json");
      ADD_FAILURE() << "accepted";
    } catch (const DataFileError& error) {
      // File name and place are looked for as one piece, so the place must follow the name
      // directly. Text after it is allowed, so "suitFamilies.hearts" would also match a message
      // about one of its entries.
      EXPECT_NE(std::string(error.what()).find("prices.json: " + c.place), std::string::npos) << error.what();
    }
  }
}
