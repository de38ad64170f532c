#pragma once

#include <array>
#include <vector>

#include "Scripts/DiceType.h"
#include "Scripts/Poker/CardValueRules.h"
#include "Scripts/Poker/HandCard.h"
#include "Scripts/Poker/HandScoring.h"
#include "Scripts/TypeRelic.h"

namespace autoplay {

// A die of the hand the planner may place.
struct HandDie {
  int slot = 0;
  DiceType type = DiceType::plus;
  int value = 0;
  int cost = 1;
};

// The board as the player sees it when play opens: the five cards as dealt, which cells take a die, the
// dice already on them, and what the round's numbers are worth to the hero now.
struct BoardView {
  static constexpr int kCellsPerCard = 2;
  static constexpr int kCells = kHandSize * kCellsPerCard;

  Board cards{};
  // Cell i belongs to card i / 2; a cell that is taken or locked takes no die.
  std::array<bool, kCells> open{};
  // The dice already on the cells, in cell order (type none: empty).
  std::array<DieOnCard, kCells> placed{};
  std::vector<TypeRelic> relics;
  int storedSkillCount = 0;
  bool heroWeak = false;
  HandMultipliers multipliers{};
  // Worth of one point of each number: the hero's need decides (heal is worth little at full life).
  float attackWorth = 1;
  float armourWorth = 0.6f;
  float healWorth = 0.2f;
  float magicWorth = 0.9f;
};

struct Placement {
  int slot = 0;
  int cell = 0;
};

struct Plan {
  std::vector<Placement> placements;
  float worth = 0;
  HandResult result;
};

// The best hand the planner finds for the mana at hand: dice are added one at a time, each time the die and
// cell that raise the hand's worth most, until no die raises it or the mana is spent.
Plan PlanHand(const BoardView& board, const std::vector<HandDie>& hand, int mana);

// The hand the board makes with these dice on it (the dealt cards and the placed dice included).
HandResult ScoreBoard(const BoardView& board, const std::array<DieOnCard, BoardView::kCells>& dice);
float WorthOf(const BoardView& board, const HandResult& result);

}  // namespace autoplay
