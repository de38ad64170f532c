/*
 * Rewrites the Hearts picture name on a card's face to the card's own suit at each update, leaving
 * hearts, suitless cards and other pictures alone.
 */
#include "Scenes/CardSuitFace.h"

#include <string_view>

#include "Scripts/Poker/Card.h"

namespace {

constexpr std::string_view kValueFaces = "Cards/Hearts_";

std::string_view SuitName(CardSuit suit) {
  switch (suit) {
    case CardSuit::Hearts:
      return "Hearts";
    case CardSuit::Diamonds:
      return "Diamonds";
    case CardSuit::Spades:
      return "Spades";
    case CardSuit::Clubs:
      return "Clubs";
    case CardSuit::Any:
    case CardSuit::None:
      break;
  }
  return {};
}

}  // namespace

void CardSuitFace::Update() {
  if (!card || !face || !face->sprite.starts_with(kValueFaces)) return;
  const std::string_view suit = SuitName(card->cardSuit);
  if (suit.empty() || suit == "Hearts") return;
  // For spades, Cards/Hearts_7 becomes Cards/Spades_7, which lacks the prefix, so later updates
  // skip it.
  face->sprite = "Cards/" + std::string(suit) + "_" + face->sprite.substr(kValueFaces.size());
}
