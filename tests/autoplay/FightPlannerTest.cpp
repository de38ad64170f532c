// The fight planner finds the hand a player would make from the dealt cards, the dice and the mana.
#include <gtest/gtest.h>

#include "FightPlanner.h"

namespace autoplay {
namespace {

HandCard Dealt(int value, CardSuit suit) {
  HandCard card;
  card.value = card.startValue = value;
  card.cardSuit = card.startSuit = suit;
  return card;
}

// 5 8 10 12 3 of mixed suits, every cell open, every hand worth its numbers once.
BoardView MixedBoard() {
  BoardView board;
  board.cards = {Dealt(5, CardSuit::Clubs), Dealt(8, CardSuit::Diamonds), Dealt(10, CardSuit::Hearts),
                 Dealt(12, CardSuit::Spades), Dealt(3, CardSuit::Clubs)};
  board.open.fill(true);
  board.multipliers.fill(1.0f);
  board.attackWorth = board.armourWorth = board.healWorth = board.magicWorth = 1;
  return board;
}

TEST(FightPlanner, MakesAPairWithARaiseTheManaPaysFor) {
  const BoardView board = MixedBoard();
  const std::vector<HandDie> hand = {{0, DiceType::plus, 3, 1}};
  const Plan plan = PlanHand(board, hand, 1);
  ASSERT_EQ(plan.placements.size(), 1u);
  // The 5 raised by 3 pairs the 8: card 0's first cell.
  EXPECT_EQ(plan.placements[0].cell, 0);
  EXPECT_EQ(plan.result.deckResult, DeckResult::Pair);
  EXPECT_GT(plan.worth, WorthOf(board, ScoreBoard(board, board.placed)));
}

TEST(FightPlanner, KeepsToTheManaAndToOpenCells) {
  struct Case {
    const char* what;
    int mana;
    bool firstCardOpen;
    size_t placements;
  };
  const Case cases[] = {
      {"no mana for the die", 0, true, 0},
      {"mana for it", 2, true, 1},
  };
  for (const Case& c : cases) {
    BoardView board = MixedBoard();
    board.open[0] = board.open[1] = c.firstCardOpen;
    const Plan plan = PlanHand(board, {{0, DiceType::plus, 3, 2}}, c.mana);
    EXPECT_EQ(plan.placements.size(), c.placements) << c.what;
  }
  // With card 0 closed, the die goes where it still helps, never on a closed cell.
  BoardView closed = MixedBoard();
  closed.open[0] = closed.open[1] = false;
  for (const Placement& placement :
       PlanHand(closed, {{0, DiceType::plus, 3, 1}, {1, DiceType::plus, 2, 1}}, 5).placements)
    EXPECT_GT(placement.cell, 1);
}

TEST(FightPlanner, LeavesTheDiceInTheHandWhenNoCellMakesTheHandBetter) {
  BoardView board = MixedBoard();
  // Cards a boss keeps from change: the dice would only spend mana.
  for (HandCard& card : board.cards) card.isCanChange = false;
  const Plan plan = PlanHand(board, {{0, DiceType::plus, 3, 1}, {1, DiceType::minus, 2, 1}}, 3);
  EXPECT_TRUE(plan.placements.empty());
  EXPECT_EQ(plan.worth, WorthOf(board, ScoreBoard(board, board.placed)));
}

}  // namespace
}  // namespace autoplay
