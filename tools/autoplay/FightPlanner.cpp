#include "FightPlanner.h"

#include <span>

#include "Scripts/Poker/CardValueRules.h"

namespace autoplay {

HandResult ScoreBoard(const BoardView& board, const std::array<DieOnCard, BoardView::kCells>& dice) {
  Board cards = board.cards;
  for (int card = 0; card < kHandSize; ++card) {
    std::vector<DieOnCard> onCard;
    for (int cell = 0; cell < BoardView::kCellsPerCard; ++cell) {
      const DieOnCard& die = dice[card * BoardView::kCellsPerCard + cell];
      if (die.diceType != DiceType::none) onCard.push_back(die);
    }
    ::ApplyDice(cards[card], onCard, board.relics, nullptr);
  }
  // A draw the planner makes for itself, so that planning never moves the game's random state.
  int draws = 0;
  ScoringContext context;
  context.ownedRelics = board.relics;
  context.storedSkillCount = board.storedSkillCount;
  context.heroWeak = board.heroWeak;
  context.random = [&draws](int min, int maxExclusive) {
    return maxExclusive > min ? min + (draws++ % (maxExclusive - min)) : min;
  };
  HandEvaluator evaluator(board.multipliers);
  evaluator.Score(cards, false, context);
  return evaluator.Result();
}

float WorthOf(const BoardView& board, const HandResult& result) {
  return board.attackWorth * result.roundAttack + board.armourWorth * result.roundArmor +
         board.healWorth * result.roundHeal + board.magicWorth * result.roundMagic;
}

Plan PlanHand(const BoardView& board, const std::vector<HandDie>& hand, int mana) {
  Plan plan;
  std::array<DieOnCard, BoardView::kCells> dice = board.placed;
  std::array<bool, BoardView::kCells> open = board.open;
  std::vector<bool> used(hand.size(), false);
  plan.result = ScoreBoard(board, dice);
  plan.worth = WorthOf(board, plan.result);
  for (;;) {
    int bestDie = -1;
    int bestCell = -1;
    float bestWorth = plan.worth;
    HandResult bestResult;
    for (size_t d = 0; d < hand.size(); ++d) {
      if (used[d] || hand[d].cost > mana) continue;
      for (int cell = 0; cell < BoardView::kCells; ++cell) {
        if (!open[cell]) continue;
        // The second cell of a card takes a die only after the first: the same hand either way.
        if (cell % 2 == 1 && open[cell - 1]) continue;
        dice[cell] = {hand[d].type, hand[d].value};
        const HandResult result = ScoreBoard(board, dice);
        const float worth = WorthOf(board, result);
        // A free die that changes nothing is placed all the same only when it helps: ties keep the mana.
        if (worth > bestWorth + 0.01f) {
          bestWorth = worth;
          bestDie = static_cast<int>(d);
          bestCell = cell;
          bestResult = result;
        }
        dice[cell] = {};
      }
    }
    if (bestDie < 0) break;
    used[bestDie] = true;
    open[bestCell] = false;
    dice[bestCell] = {hand[bestDie].type, hand[bestDie].value};
    mana -= hand[bestDie].cost;
    plan.placements.push_back({hand[bestDie].slot, bestCell});
    plan.worth = bestWorth;
    plan.result = bestResult;
  }
  return plan;
}

}  // namespace autoplay
