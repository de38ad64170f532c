/*
 * Holds the rules of the die kinds as plain functions without state: mana cost, effect on a card's
 * suit, and the three-value cycle. The cycle functions take a whole state and return the next one,
 * so the caller has to copy the results back.
 */
#include "Scripts/DiceRules.h"

int ManaCostOf(DiceType type, int currentCost) {
  const int kind = static_cast<int>(type);
  // The ranges compare enum numbers, so the cost depends on declaration order, and a kind inserted
  // inside a range takes that range's cost. heartsToClubs, number 10, costs 1; plus3, number 18,
  // costs 2.
  if (kind >= static_cast<int>(DiceType::plus) && kind <= static_cast<int>(DiceType::clubsToHearts)) return 1;
  if (kind >= static_cast<int>(DiceType::suitDiamonds) &&
      kind <= static_cast<int>(DiceType::valuePlusMinus3)) {
    return 2;
  }
  if (type == DiceType::suitAll || type == DiceType::duplicateValue) return 3;
  return currentCost;
}

std::optional<CardSuit> SuitAfterDie(DiceType type, CardSuit current) {
  struct Change {
    CardSuit from;
    CardSuit to;
  };
  // A card of another suit gets its own suit back rather than an empty result, so empty keeps
  // meaning that the kind has no suit rule here.
  auto changer = [current](Change change) -> std::optional<CardSuit> {
    return current == change.from ? std::optional<CardSuit>(change.to) : std::optional<CardSuit>(current);
  };
  switch (type) {
    case DiceType::diamondsToSpades:
      return changer({CardSuit::Diamonds, CardSuit::Spades});
    case DiceType::diamondsToHearts:
      return changer({CardSuit::Diamonds, CardSuit::Hearts});
    case DiceType::diamondsToClubs:
      return changer({CardSuit::Diamonds, CardSuit::Clubs});
    case DiceType::spadesToHearts:
      return changer({CardSuit::Spades, CardSuit::Hearts});
    case DiceType::spadesToDiamonds:
      return changer({CardSuit::Spades, CardSuit::Diamonds});
    case DiceType::spadesToClubs:
      return changer({CardSuit::Spades, CardSuit::Clubs});
    case DiceType::heartsToSpades:
      return changer({CardSuit::Hearts, CardSuit::Spades});
    case DiceType::heartsToDiamonds:
      return changer({CardSuit::Hearts, CardSuit::Diamonds});
    case DiceType::heartsToClubs:
      return changer({CardSuit::Hearts, CardSuit::Clubs});
    case DiceType::clubsToDiamonds:
      return changer({CardSuit::Clubs, CardSuit::Diamonds});
    case DiceType::clubsToSpades:
      return changer({CardSuit::Clubs, CardSuit::Spades});
    case DiceType::clubsToHearts:
      return changer({CardSuit::Clubs, CardSuit::Hearts});
    case DiceType::suitDiamonds:
      return CardSuit::Diamonds;
    case DiceType::suitSpades:
      return CardSuit::Spades;
    case DiceType::suitHearts:
      return CardSuit::Hearts;
    case DiceType::suitClubs:
      return CardSuit::Clubs;
    default:
      return std::nullopt;
  }
}

DiceValueCycle RecentredCycle(DiceValueCycle cycle) {
  cycle.baseValue = cycle.value;
  cycle.leftValue = cycle.value - 1;
  cycle.rightValue = cycle.value + 1;
  return cycle;
}

// With base 5 at step 0, clicks give value 4 with sides 5 and 6, then 6 with sides 4 and 5, then 5
// with sides 6 and 4, back at step 0. Results are computed from baseValue, not value, so repeated
// clicks do not drift.
DiceValueCycle AdvancedCycle(DiceValueCycle cycle) {
  const int base = cycle.baseValue;
  switch (cycle.cycleStep) {
    case 0:
      return {1, base - 1, base, base, base + 1};
    case 1:
      return {2, base + 1, base, base - 1, base};
    case 2:
      return {0, base, base, base + 1, base - 1};
    default:
      return cycle;
  }
}
