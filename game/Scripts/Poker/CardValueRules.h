#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "Scripts/DiceType.h"
#include "Scripts/Poker/HandCard.h"
#include "Scripts/Poker/RelicFiring.h"
#include "Scripts/TypeRelic.h"

// A die lying in one of a card's cells: its kind and the value it shows at this moment.
struct DieOnCard {
  DiceType diceType = DiceType::none;
  int value = 0;
};

namespace card_value_detail {
// The out-of-range part of both: `result` is the value past an end, `end` the end it went past.
void SettleOutOfRange(HandCard& card, std::int64_t result, int end, std::span<const TypeRelic> ownedRelics,
                      RelicFirings* firings);
// Only a damaged die record (a huge or negative die value) comes near the ends of int.
int SaturatedInt(std::int64_t value);
}  // namespace card_value_detail

// Raise or lower a card's value. Within 2..14 the value simply changes. Past the ace or below the two,
// the owned ace relics decide in list order, the later one winning: mayBeAceAndTwo stops at 14 or 2,
// mayBeMoreAceAndLessTwo runs on around the cycle of values (15 becomes 2, 1 becomes 14); each of them
// fires. With neither owned the change is lost.
inline void IncreaseValue(HandCard& card, int amount, std::span<const TypeRelic> ownedRelics,
                          RelicFirings* firings) {
  const std::int64_t result = static_cast<std::int64_t>(card.value) + amount;
  if (result <= kAceValue) {
    card.value = result >= std::numeric_limits<int>::min() ? static_cast<int>(result)
                                                           : card_value_detail::SaturatedInt(result);
  } else {
    card_value_detail::SettleOutOfRange(card, result, kAceValue, ownedRelics, firings);
  }
}

inline void DecreaseValue(HandCard& card, int amount, std::span<const TypeRelic> ownedRelics,
                          RelicFirings* firings) {
  const std::int64_t result = static_cast<std::int64_t>(card.value) - amount;
  if (result >= kLowestCardValue) {
    card.value = result <= std::numeric_limits<int>::max() ? static_cast<int>(result)
                                                           : card_value_detail::SaturatedInt(result);
  } else {
    card_value_detail::SettleOutOfRange(card, result, kLowestCardValue, ownedRelics, firings);
  }
}

// IncreaseValue(card, 1) when `raise`, else DecreaseValue(card, 1). The direction is looked up rather
// than branched on: the relics take it from the suits, so it is as random as the hand.
inline void StepValue(HandCard& card, bool raise, std::span<const TypeRelic> ownedRelics,
                      RelicFirings* firings) {
  struct Step {
    int amount;
    int end;  // the end of the values it moves towards
  };
  static constexpr std::array<Step, 2> kSteps = {{{-1, kLowestCardValue}, {1, kAceValue}}};
  const Step step = kSteps[raise ? 1 : 0];
  const std::int64_t result = static_cast<std::int64_t>(card.value) + step.amount;
  // How far the result went beyond that end: positive only past it.
  const std::int64_t overshoot = (result - step.end) * step.amount;
  if (overshoot <= 0) {
    card.value = static_cast<int>(result);
  } else {
    card_value_detail::SettleOutOfRange(card, result, step.end, ownedRelics, firings);
  }
}

// One die acting on the card as it is now. A kind that does not touch the card changes nothing.
void ApplyDie(HandCard& card, DieOnCard die, std::span<const TypeRelic> ownedRelics, RelicFirings* firings);

// Back to the dealt value and suit, then the dice in cell order, each on the result of the ones before;
// a locked card keeps its dealt value and suit. The card's bonus is untouched.
void ApplyDice(HandCard& card, std::span<const DieOnCard> dice, std::span<const TypeRelic> ownedRelics,
               RelicFirings* firings);
