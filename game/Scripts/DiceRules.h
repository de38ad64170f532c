#pragma once

#include <optional>

#include "Scripts/DiceType.h"
#include "Scripts/Poker/CardSuit.h"

// What a die kind means, independent of how a die is shown.

// The kinds that carry a number: only they show it, reload it from the store and add or subtract it.
constexpr bool IsValueKind(DiceType type) {
  return type == DiceType::plus || type == DiceType::minus || type == DiceType::plus3 ||
         type == DiceType::minus3;
}
constexpr bool IsRaisingKind(DiceType type) {
  return type == DiceType::plus || type == DiceType::plus3;
}
constexpr bool IsLoweringKind(DiceType type) {
  return type == DiceType::minus || type == DiceType::minus3;
}

// The mana a die costs by kind; `none` (and a number outside the kinds) keeps the cost the die holds.
int ManaCostOf(DiceType type, int currentCost);

// The suit a card has after a suit die of this kind acts on it: a changer acts only on its source suit,
// a fixed-suit kind on any card. Empty for every kind that does not touch the suit.
std::optional<CardSuit> SuitAfterDie(DiceType type, CardSuit current);

// The three-value cycle of a plus3 or minus3 die as the hand shows it (never stored).
struct DiceValueCycle {
  int cycleStep = 0;
  int value = 0;
  int baseValue = 0;
  int leftValue = 0;
  int rightValue = 0;
};

// What a refresh does to the cycle: it re-centres on the current value and keeps the step.
DiceValueCycle RecentredCycle(DiceValueCycle cycle);

// One click on the die: base - 1, base + 1, base, and round again. A step outside 0..2 changes nothing.
DiceValueCycle AdvancedCycle(DiceValueCycle cycle);
