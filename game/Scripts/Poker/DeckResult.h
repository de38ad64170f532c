#pragma once

#include <array>
#include <string_view>

// The hand kind last recognised. High card is stored as None.
enum class DeckResult : int {
  None,
  Pair,
  TwoPair,
  ThreeOfKind,
  Flush,
  FullHouse,
  Straight,
  FourOfKind,
  HouseFlush,
  FiveOfKind,
  FiveFlush,
  StraightFlush,
  RoyalFlush,
};

inline constexpr int kDeckResultCount = 13;

inline constexpr std::array<std::string_view, kDeckResultCount> kDeckResultNames = {
    "None",       "Pair",       "TwoPair",    "ThreeOfKind", "Flush",         "FullHouse",  "Straight",
    "FourOfKind", "HouseFlush", "FiveOfKind", "FiveFlush",   "StraightFlush", "RoyalFlush",
};

constexpr bool IsKnownDeckResult(DeckResult result) {
  return static_cast<int>(result) >= 0 && static_cast<int>(result) < kDeckResultCount;
}

constexpr std::string_view DeckResultName(DeckResult result) {
  return IsKnownDeckResult(result) ? kDeckResultNames[static_cast<int>(result)] : std::string_view("unknown");
}

// The hand multipliers are authored in an order of their own, not the order of DeckResult.
inline constexpr int kMultiplierCount = 12;

// Index into the authored multiplier list by DeckResult; -1 for high card, which always multiplies by 1.
inline constexpr std::array<int, kDeckResultCount> kMultiplierIndices = {
    -1,  // None
    0,   // Pair
    1,   // TwoPair
    2,   // ThreeOfKind
    4,   // Flush
    5,   // FullHouse
    3,   // Straight
    6,   // FourOfKind
    8,   // HouseFlush
    9,   // FiveOfKind
    11,  // FiveFlush
    7,   // StraightFlush
    10,  // RoyalFlush
};

// Tables rather than switches here and below: the hand kinds come at random, and a jump through a
// switch would be mispredicted as often.
constexpr int MultiplierIndexOf(DeckResult result) {
  return IsKnownDeckResult(result) ? kMultiplierIndices[static_cast<int>(result)] : -1;
}

// The localization keys of the hand labels in the order of DeckResult; high card (None) has its own.
inline constexpr std::array<std::string_view, kDeckResultCount> kResultLabelKeys = {
    "Localization.resultHighCard",    "Localization.resultPair",       "Localization.resultTwoPair",
    "Localization.resultThreeOfKind", "Localization.resultFlush",      "Localization.resultFullHouse",
    "Localization.resultStraight",    "Localization.resultFourOfKind", "Localization.resultFlushHouse",
    "Localization.resultFiveOfKind",  "Localization.resultFlushFive",  "Localization.resultStraightFlush",
    "Localization.resultRoyalFlush",
};

// The localization key of the hand label.
constexpr std::string_view ResultLabelKey(DeckResult result) {
  return IsKnownDeckResult(result) ? kResultLabelKeys[static_cast<int>(result)] : kResultLabelKeys[0];
}
