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

// Index into the authored multiplier list; -1 for high card, which always multiplies by 1.
constexpr int MultiplierIndexOf(DeckResult result) {
  switch (result) {
    case DeckResult::Pair:
      return 0;
    case DeckResult::TwoPair:
      return 1;
    case DeckResult::ThreeOfKind:
      return 2;
    case DeckResult::Straight:
      return 3;
    case DeckResult::Flush:
      return 4;
    case DeckResult::FullHouse:
      return 5;
    case DeckResult::FourOfKind:
      return 6;
    case DeckResult::StraightFlush:
      return 7;
    case DeckResult::HouseFlush:
      return 8;
    case DeckResult::FiveOfKind:
      return 9;
    case DeckResult::RoyalFlush:
      return 10;
    case DeckResult::FiveFlush:
      return 11;
    default:
      return -1;
  }
}

// The localization key of the hand label; high card (None) has its own.
constexpr std::string_view ResultLabelKey(DeckResult result) {
  switch (result) {
    case DeckResult::Pair:
      return "Localization.resultPair";
    case DeckResult::TwoPair:
      return "Localization.resultTwoPair";
    case DeckResult::ThreeOfKind:
      return "Localization.resultThreeOfKind";
    case DeckResult::Flush:
      return "Localization.resultFlush";
    case DeckResult::FullHouse:
      return "Localization.resultFullHouse";
    case DeckResult::Straight:
      return "Localization.resultStraight";
    case DeckResult::FourOfKind:
      return "Localization.resultFourOfKind";
    case DeckResult::HouseFlush:
      return "Localization.resultFlushHouse";
    case DeckResult::FiveOfKind:
      return "Localization.resultFiveOfKind";
    case DeckResult::FiveFlush:
      return "Localization.resultFlushFive";
    case DeckResult::StraightFlush:
      return "Localization.resultStraightFlush";
    case DeckResult::RoyalFlush:
      return "Localization.resultRoyalFlush";
    default:
      return "Localization.resultHighCard";
  }
}
