#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Poker/HandCard.h"
#include "Scripts/Poker/HandScoring.h"
#include "Scripts/Poker/RelicFiring.h"

namespace poker_test {

// Twelve distinct multipliers in the authored order (Pair, TwoPair, ThreeOfKind, Straight, Flush,
// FullHouse, FourOfKind, StraightFlush, HouseFlush, FiveOfKind, RoyalFlush, FiveFlush), so a wrong index
// shows in every number.
inline constexpr HandMultipliers kDistinctMultipliers = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f,
                                                         5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};

inline CardSuit ParseSuit(char letter) {
  switch (letter) {
    case 'H':
      return CardSuit::Hearts;
    case 'D':
      return CardSuit::Diamonds;
    case 'S':
      return CardSuit::Spades;
    case 'C':
      return CardSuit::Clubs;
    case 'X':
      return CardSuit::Any;
    default:
      return CardSuit::None;
  }
}

// "10C" is the ten of clubs, "AH" the ace of hearts; J, Q, K, A or a number; suits H D S C (X = Any).
inline HandCard ParseCard(const std::string& text) {
  HandCard card;
  const std::string rank = text.substr(0, text.size() - 1);
  if (rank == "J")
    card.value = 11;
  else if (rank == "Q")
    card.value = 12;
  else if (rank == "K")
    card.value = 13;
  else if (rank == "A")
    card.value = 14;
  else
    card.value = std::stoi(rank);
  card.cardSuit = ParseSuit(text.back());
  card.startValue = card.value;
  card.startSuit = card.cardSuit;
  return card;
}

// Five cards in board order, dealt as written.
inline Board ParseBoard(const std::string& text) {
  std::istringstream words(text);
  Board board;
  std::string word;
  for (HandCard& card : board) {
    words >> word;
    card = ParseCard(word);
  }
  return board;
}

inline std::string CardText(int value, CardSuit suit) {
  static const char* kRanks[] = {"J", "Q", "K", "A"};
  std::string text = value >= 11 && value <= 14 ? kRanks[value - 11] : std::to_string(value);
  static const char kSuits[] = {'H', 'D', 'S', 'C', 'X', 'N'};
  return text + kSuits[static_cast<int>(suit)];
}

// The board as ParseBoard reads it, from the current values and suits.
inline std::string BoardText(const Board& board) {
  std::string text;
  for (const HandCard& card : board) text += (text.empty() ? "" : " ") + CardText(card.value, card.cardSuit);
  return text;
}

// The dealt values and suits, in the same notation.
inline std::string StartText(const Board& board) {
  std::string text;
  for (const HandCard& card : board)
    text += (text.empty() ? "" : " ") + CardText(card.startValue, card.startSuit);
  return text;
}

// "1" for every board position that scores.
inline std::string Marks(const HandResult& result) {
  std::string marks;
  for (int i = 0; i < kHandSize; ++i) marks += result.ScoresOnBoard(i) ? '1' : '0';
  return marks;
}

inline std::vector<int> Bonuses(const Board& board) {
  std::vector<int> bonuses;
  for (const HandCard& card : board) bonuses.push_back(card.bonus.ExtraValue());
  return bonuses;
}

struct LogLines {
  std::vector<std::string> lines;
  LogSink Sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

// Hands out the given draws in order; a test that draws more than it scripted fails.
struct ScriptedRandom {
  std::deque<int> draws;
  std::vector<std::pair<int, int>> ranges;
  RandomRange Source() {
    return [this](int min, int maxExclusive) {
      ranges.emplace_back(min, maxExclusive);
      if (draws.empty()) {
        ADD_FAILURE() << "unscripted draw";
        return min;
      }
      const int draw = draws.front();
      draws.pop_front();
      return draw;
    };
  }
};

inline std::vector<TypeRelic> HandEffectsFired(const RelicFirings& firings) {
  std::vector<TypeRelic> fired;
  for (const RelicFiring& firing : firings) {
    if (firing.kind == RelicFiring::Kind::HandEffect) fired.push_back(firing.relic);
  }
  return fired;
}

}  // namespace poker_test
