#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/DiceType.h"

class MovingDice;

// What gold buys and how much of it is on offer (assets/data/prices.json): the price of a die, a relic,
// the full heal and a die upgrade; how many dice a reward window and a shop offer, how many relics a shop
// sells and an offer shows; the deck window's columns; and the suit changers of each source suit in the
// order the forge's arrows step through them. The loader refuses a file that breaks a rule with
// DataFileError naming the file and the place.
struct SpendingSettings {
  int diePrice = 0;
  int relicPrice = 0;
  int fullHealPrice = 0;
  int upgradePrice = 0;
  int rewardDice = 0;
  int shopDice = 0;
  int shopRelics = 0;
  // The relic offer window's slots (an elite fight fills them all) and how many a chest shows.
  int offerRelicSlots = 0;
  int chestRelics = 0;
  int deckColumns = 0;
  std::vector<DiceType> diamondsFamily;
  std::vector<DiceType> spadesFamily;
  std::vector<DiceType> heartsFamily;
  std::vector<DiceType> clubsFamily;
};

namespace PriceData {

inline constexpr int kMostPrice = 9999;
inline constexpr int kMostOffered = 6;
inline constexpr int kMostDeckColumns = 12;

SpendingSettings Parse(std::string_view text, const std::string& source);
SpendingSettings Load(const std::filesystem::path& path);
std::filesystem::path Path();

// The controller's prices and forge families, before its first frame.
void Apply(const SpendingSettings& settings, MovingDice& controller);

}  // namespace PriceData
