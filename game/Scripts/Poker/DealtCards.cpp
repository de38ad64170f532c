/*
 * Remembers the dealt values and suits and draws new cards against them. DealRandom asks
 * IsExhausted once, redraws while IsDealtBefore rejects the draw, then records the accepted card
 * for the draws that follow.
 */
#include "Scripts/Poker/DealtCards.h"

#include <algorithm>
#include <bitset>

void DealtCards::ClearDealtCards() {
  creatingCardsValue.clear();
  creatingCardsSuite.clear();
}

// After 5 of Hearts and 9 of Clubs, 5 of Clubs counts as dealt as well.
bool DealtCards::IsDealtBefore(int value, CardSuit suit) const {
  return std::find(creatingCardsValue.begin(), creatingCardsValue.end(), value) != creatingCardsValue.end() &&
         std::find(creatingCardsSuite.begin(), creatingCardsSuite.end(), suit) != creatingCardsSuite.end();
}

void DealtCards::RecordDealtCard(int value, CardSuit suit) {
  creatingCardsValue.push_back(value);
  creatingCardsSuite.push_back(suit);
}

bool DealtCards::IsExhausted() const {
  std::bitset<kAceValue + 1> values;
  for (int value : creatingCardsValue) {
    if (value >= kLowestCardValue && value <= kAceValue) values.set(value);
  }
  std::bitset<kDealtSuitCount> suits;
  for (CardSuit suit : creatingCardsSuite) {
    if (static_cast<int>(suit) >= 0 && static_cast<int>(suit) < kDealtSuitCount)
      suits.set(static_cast<int>(suit));
  }
  // Bits 0 and 1 are never set, so the values are counted against 13 instead of tested with all().
  return values.count() == kAceValue - kLowestCardValue + 1 && suits.all();
}

void DealRandom(HandCard& card, DealtCards& record, std::span<const TypeRelic> ownedRelics,
                const RandomRange& random) {
  card.bonus.ClearExtraValue();
  card.raisedByThreeOfOneSuit = false;
  const bool repeatsAllowed =
      std::find(ownedRelics.begin(), ownedRelics.end(), TypeRelic::same_cards_on_field) != ownedRelics.end();
  // A record that was never cleared could hold every card; then any draw has to stand.
  const bool mustAcceptFirst = repeatsAllowed || record.IsExhausted();
  // This can end because a record that is not exhausted lacks some value or suit, and a draw with
  // it passes.
  do {
    card.value = random(kLowestCardValue, kAceValue + 1);
    card.cardSuit = static_cast<CardSuit>(random(0, kDealtSuitCount));
  } while (!mustAcceptFirst && record.IsDealtBefore(card.value, card.cardSuit));
  record.RecordDealtCard(card.value, card.cardSuit);
  card.startValue = card.value;
  card.startSuit = card.cardSuit;
}
