/*
 * Writes a board as one log line and lays out the fixed tutorial hand.
 */
#include "Scripts/Poker/HandCard.h"

std::string FormatCards(const Board& cards) {
  std::string line;
  for (const HandCard& card : cards) {
    if (!line.empty()) line += ' ';
    line += std::to_string(card.value);
    line += '_';
    line += CardSuitName(card.cardSuit);
  }
  return line;
}

void LayOutTutorialHand(Board& cards) {
  struct Dealt {
    int value;
    CardSuit suit;
  };
  // By value this is two fours, two fives and a two.
  constexpr std::array<Dealt, kHandSize> kTutorialHand = {{{4, CardSuit::Diamonds},
                                                           {2, CardSuit::Clubs},
                                                           {5, CardSuit::Clubs},
                                                           {5, CardSuit::Spades},
                                                           {4, CardSuit::Hearts}}};
  for (int i = 0; i < kHandSize; ++i) {
    // The dealt fields are set too, since ApplyDice resets a card to them and would otherwise undo
    // the layout.
    cards[i].value = cards[i].startValue = kTutorialHand[i].value;
    cards[i].cardSuit = cards[i].startSuit = kTutorialHand[i].suit;
  }
}
