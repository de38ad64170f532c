/*
 * Applies dice to a card and settles values that leave the range 2..14. ApplyDice puts the card
 * back to its dealt state and feeds the dice one by one to ApplyDie, which stores results in range
 * itself and passes the rest on until SettleOutOfRange lets the ace relics decide. Sums are made
 * in 64 bits, so an extreme die value cannot overflow before it is checked.
 */
#include "Scripts/Poker/CardValueRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Scripts/DiceRules.h"

namespace {

// Runs a value on around the thirteen card values, however far it went past the ends: a result of
// value +- 13 for every change a die of up to 13 can make, and still a card for larger ones.
int WrapIntoCardRange(std::int64_t value) {
  constexpr std::int64_t kValues = kAceValue - kLowestCardValue + 1;
  std::int64_t offset = (value - kLowestCardValue) % kValues;
  // The remainder of a negative number is negative in C++. For 1 the offset is -1, becomes 12 and
  // gives 14; for 15 it is 0 and gives 2.
  if (offset < 0) offset += kValues;
  return static_cast<int>(offset + kLowestCardValue);
}

}  // namespace

namespace card_value_detail {

int SaturatedInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SettleOutOfRange(HandCard& card, std::int64_t result, int end, std::span<const TypeRelic> ownedRelics,
                      RelicFirings* firings) {
  // Each relic starts from `result`, not from what an earlier one stored. For 17, stopping gives
  // 14 and running on gives 4, whichever is later in the list.
  for (int i = 0; i < static_cast<int>(ownedRelics.size()); ++i) {
    const TypeRelic relic = ownedRelics[i];
    if (relic == TypeRelic::mayBeAceAndTwo) {
      card.value = end;
    } else if (relic == TypeRelic::mayBeMoreAceAndLessTwo) {
      card.value = WrapIntoCardRange(result);
    } else {
      continue;
    }
    // The position is stored because ShowRelicFirings finds the icon by it.
    if (firings) firings->push_back({i, relic, RelicFiring::Kind::ValueOverflow});
  }
}

}  // namespace card_value_detail

using card_value_detail::SaturatedInt;

void ApplyDie(HandCard& card, DieOnCard die, std::span<const TypeRelic> ownedRelics, RelicFirings* firings) {
  if (IsRaisingKind(die.diceType)) {
    const std::int64_t raised = static_cast<std::int64_t>(card.value) + die.value;
    if (raised <= kAceValue) {
      card.value = SaturatedInt(raised);
    } else {
      IncreaseValue(card, die.value, ownedRelics, firings);
    }
  } else if (IsLoweringKind(die.diceType)) {
    const std::int64_t lowered = static_cast<std::int64_t>(card.value) - die.value;
    if (lowered >= kLowestCardValue) {
      card.value = SaturatedInt(lowered);
    } else {
      DecreaseValue(card, die.value, ownedRelics, firings);
    }
  } else if (const auto suit = SuitAfterDie(die.diceType, card.cardSuit)) {
    card.cardSuit = *suit;
  }
}

void ApplyDice(HandCard& card, std::span<const DieOnCard> dice, std::span<const TypeRelic> ownedRelics,
               RelicFirings* firings) {
  card.cardSuit = card.startSuit;
  card.value = card.startValue;
  card.raisedByThreeOfOneSuit = false;
  // Checked after the reset, so locking a card also removes earlier dice changes.
  if (!card.isCanChange) return;
  for (const DieOnCard& die : dice) ApplyDie(card, die, ownedRelics, firings);
}
