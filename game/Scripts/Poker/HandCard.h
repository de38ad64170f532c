#pragma once

#include <array>
#include <string>

#include "Scripts/Poker/CardBonus.h"
#include "Scripts/Poker/CardSuit.h"

inline constexpr int kHandSize = 5;
inline constexpr int kLowestCardValue = 2;
inline constexpr int kAceValue = 14;

// The scoring data of one playing card: what it was dealt for the round (with the changes of the
// start-of-round relics), what it is after its dice and the relics of this evaluation, and its bonus.
struct HandCard {
  int value = 0;
  CardSuit cardSuit = CardSuit::Hearts;
  int startValue = 0;
  CardSuit startSuit = CardSuit::Hearts;
  CardBonus bonus;
  // Dice on the card apply (false while a boss locks it).
  bool isCanChange = true;
  // The card counts in the hand.
  bool isCanUseInResult = true;
  // add_2_if_3_oneSuite has raised this card since its last reset (dice re-applied or a new deal),
  // so a repeated evaluation does not raise it again.
  bool raisedByThreeOfOneSuit = false;
  // While raised: the value the card would have without that raise. A start-of-round relic keeps this one
  // as the dealt value, since the raise is made again after every reset.
  int valueBeforeThreeOfOneSuit = 0;
};

// The five cards in board order.
using Board = std::array<HandCard, kHandSize>;

// One log line of the five cards in board order: value, "_", suit name, joined by blanks
// ("14_Hearts 2_Spades 10_Clubs 3_Diamonds 7_Hearts").
std::string FormatCards(const Board& cards);

// The fixed first hand of a tutorial run, in board order; value and dealt value are set alike.
void LayOutTutorialHand(Board& cards);
