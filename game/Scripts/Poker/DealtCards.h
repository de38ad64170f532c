#pragma once

#include <span>
#include <vector>

#include "Scripts/Poker/CardSuit.h"
#include "Scripts/Poker/HandCard.h"
#include "Scripts/Poker/RelicFiring.h"
#include "Scripts/TypeRelic.h"

// The cards dealt since the hand's last new deal. Values and suits are kept as two lists and searched
// apart: a draw counts as dealt when its value was dealt and its suit was dealt, with any partners.
class DealtCards {
 public:
  void ClearDealtCards();
  bool IsDealtBefore(int value, CardSuit suit) const;
  void RecordDealtCard(int value, CardSuit suit);

  const std::vector<int>& CreatingCardsValue() const { return creatingCardsValue; }
  const std::vector<CardSuit>& CreatingCardsSuite() const { return creatingCardsSuite; }

  // True when no draw at all could pass IsDealtBefore (every value and every suit recorded).
  bool IsExhausted() const;

 private:
  std::vector<int> creatingCardsValue;
  std::vector<CardSuit> creatingCardsSuite;
};

// Deals the card a new value (2..14) and suit (one of the four), drawn in this order, drawing again while
// the draw was dealt before unless same_cards_on_field is owned; records it and makes it the dealt card.
// Clears the card's bonus and its add_2_if_3_oneSuite raise.
void DealRandom(HandCard& card, DealtCards& record, std::span<const TypeRelic> ownedRelics,
                const RandomRange& random);
