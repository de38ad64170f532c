#pragma once

#include <array>
#include <string_view>

// The kind of a die. The order is the stored order ("Dice_type_" records hold these numbers).
enum class DiceType : int {
  plus,
  minus,
  diamondsToSpades,
  diamondsToHearts,
  diamondsToClubs,
  spadesToHearts,
  spadesToDiamonds,
  spadesToClubs,
  heartsToSpades,
  heartsToDiamonds,
  heartsToClubs,
  clubsToDiamonds,
  clubsToSpades,
  clubsToHearts,
  suitDiamonds,
  suitSpades,
  suitHearts,
  suitClubs,
  plus3,
  minus3,
  suitDiamondsSpades,
  suitDiamondsHearts,
  suitDiamondsClubs,
  suitSpadesHearts,
  suitSpadesClubs,
  suitClubsHearts,
  valuePlusMinus3,
  suitAll,
  duplicateValue,
  none,
};

inline constexpr int kDiceTypeCount = 30;

inline constexpr std::array<std::string_view, kDiceTypeCount> kDiceTypeNames = {
    "plus",
    "minus",
    "diamondsToSpades",
    "diamondsToHearts",
    "diamondsToClubs",
    "spadesToHearts",
    "spadesToDiamonds",
    "spadesToClubs",
    "heartsToSpades",
    "heartsToDiamonds",
    "heartsToClubs",
    "clubsToDiamonds",
    "clubsToSpades",
    "clubsToHearts",
    "suitDiamonds",
    "suitSpades",
    "suitHearts",
    "suitClubs",
    "plus3",
    "minus3",
    "suitDiamondsSpades",
    "suitDiamondsHearts",
    "suitDiamondsClubs",
    "suitSpadesHearts",
    "suitSpadesClubs",
    "suitClubsHearts",
    "valuePlusMinus3",
    "suitAll",
    "duplicateValue",
    "none",
};

constexpr bool IsKnownDiceType(DiceType type) {
  return static_cast<int>(type) >= 0 && static_cast<int>(type) < kDiceTypeCount;
}

// The member name as spelled in the enum; "unknown" for a number outside it (a damaged record).
constexpr std::string_view DiceTypeName(DiceType type) {
  return IsKnownDiceType(type) ? kDiceTypeNames[static_cast<int>(type)] : std::string_view("unknown");
}
