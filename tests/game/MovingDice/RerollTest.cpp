// The relics' two rerolls: a new hand of dice and five new cards, once per fight, only while play is open.
#include "RoundFixture.h"

namespace round_test {
namespace {

// Both buttons are read from the controller's own fields, so a test clicks, and checks the
// visibility of, the same objects the controller was given in BuildButtons.
SceneObject& DiceButton(RoundRig& rig) {
  return *rig.controller->buttonReloadChips;
}
SceneObject& CardsButton(RoundRig& rig) {
  return *rig.controller->buttonReloadCards;
}

// Reads startValue and startSuit, not value, because a die in a cell changes value. Two lists
// therefore differ when cards were dealt anew, not when a die was dropped.
std::vector<std::pair<int, int>> Dealt(const RoundRig& rig) {
  std::vector<std::pair<int, int>> cards;
  for (Card* card : rig.cards) cards.emplace_back(card->startValue, static_cast<int>(card->startSuit));
  return cards;
}

TEST(RerollDice, EmptiesTheBoardDrawsAWholeNewHandAndRefillsTheMana) {
  RoundRig rig;
  // Held as a Ref, not a raw pointer, because the test asks after the reroll whether the object is
  // gone.
  Ref<SceneObject> placed = &rig.Place(0, 0).gameObject();
  // Cell 5 is the second cell of card 2, so the board is emptied across two different cards.
  rig.Place(1, 5);
  // The rig deals 3 mana, so it is set to 0 first; otherwise a missing refill would go unseen.
  rig.controller->valueMana = 0;
  rig.controller->manaPerRound = 3;
  rig.player.Click(DiceButton(rig));
  const double start = rig.Now();
  EXPECT_FALSE(rig.Shown(&DiceButton(rig)));
  EXPECT_EQ(rig.State(), "RerollDices");
  EXPECT_EQ(rig.controller->fightPhase, Phase::rerolling);
  EXPECT_EQ(rig.controller->CountFilledCells(), 0);
  rig.Frame();
  EXPECT_FALSE(placed);
  // The looks at 0.45 s and 0.55 s bracket the new hand and the mana refill; those at 0.95 s and
  // 1.05 s bracket the opening of play.
  rig.Until(start, 0.45);
  EXPECT_EQ(rig.controller->valueMana, 0);
  EXPECT_FALSE(rig.hand[0]->gameObject().activeSelf());
  rig.Until(start, 0.55);
  // The two dice that were on the board went back with the rest of the hand.
  EXPECT_EQ(rig.HandAndBag(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(rig.controller->diceHand.size(), 5u);
  for (Dice* view : rig.hand) EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(rig.controller->valueMana, 3);
  rig.Until(start, 0.95);
  EXPECT_FALSE(rig.controller->canPlay());
  rig.Until(start, 1.05);
  EXPECT_TRUE(rig.controller->canPlay());
}

TEST(RerollCards, DealsNewCardsThatTakeTheDiceOnTheBoardAndOpensPlayWhenScored) {
  RoundRig rig;
  rig.Place(0, 0);
  const auto before = Dealt(rig);
  rig.player.Click(CardsButton(rig));
  const double start = rig.Now();
  EXPECT_FALSE(rig.Shown(&CardsButton(rig)));
  EXPECT_FALSE(rig.controller->canPlay());
  // The lists are compared whole, so one card that happens to come up again does not fail the
  // test.
  EXPECT_NE(Dealt(rig), before);
  rig.Until(start, 0.3);
  EXPECT_FALSE(rig.controller->canPlay());
  rig.Until(start, 0.8);
  EXPECT_TRUE(rig.controller->canPlay());
  // The die stayed in its cell and changes the new card.
  EXPECT_EQ(rig.controller->CountFilledCells(), 1);
  EXPECT_NE(rig.cards[0]->value, rig.cards[0]->startValue);
}

// Phase and level are set separately so that each can be the one reason a press is refused.
struct GuardCase {
  const char* name;
  Phase phase;
  MovingDice::TypeLevel level;
};

class RerollBlocked : public ::testing::TestWithParam<GuardCase> {};

TEST_P(RerollBlocked, NeitherButtonDoesAnythingWhilePlayIsClosedOrOutsideAFight) {
  const GuardCase& c = GetParam();
  RoundRig rig({.level = c.level});
  rig.Place(0, 0);
  const auto before = Dealt(rig);
  const std::vector<int> hand = rig.controller->diceHand;
  // Set after the rig is built, because Deal ends by setting a phase of its own.
  rig.controller->SetFightPhase(c.phase);
  rig.player.Click(DiceButton(rig));
  rig.player.Click(CardsButton(rig));
  // Longer than the second or so a dice reroll takes to reopen play, so a delayed effect would
  // show as well.
  rig.Seconds(1.2);
  EXPECT_TRUE(rig.Shown(&DiceButton(rig)));
  EXPECT_TRUE(rig.Shown(&CardsButton(rig)));
  EXPECT_EQ(rig.controller->fightPhase, c.phase);
  EXPECT_EQ(rig.controller->CountFilledCells(), 1);
  EXPECT_EQ(rig.controller->diceHand, hand);
  EXPECT_EQ(Dealt(rig), before);
  EXPECT_EQ(rig.State(), "");
}

// The first seven cases have a closed phase. The last has the open phase waitingForPlayer, so
// there the level alone must stop the press.
INSTANTIATE_TEST_SUITE_P(
    Guards, RerollBlocked,
    ::testing::Values(GuardCase{"Evaluating", Phase::evaluating, MovingDice::TypeLevel::battle},
                      GuardCase{"StartOfRound", Phase::startOfRoundEvaluation, MovingDice::TypeLevel::battle},
                      GuardCase{"Round", Phase::round, MovingDice::TypeLevel::battle},
                      GuardCase{"EnemiesTurn", Phase::enemiesTurn, MovingDice::TypeLevel::battle},
                      GuardCase{"Rerolling", Phase::rerolling, MovingDice::TypeLevel::battle},
                      GuardCase{"FightOver", Phase::fightOver, MovingDice::TypeLevel::battle},
                      GuardCase{"NotAFight", Phase::notFight, MovingDice::TypeLevel::question},
                      // Even with play wrongly left open, a shop is no fight.
                      GuardCase{"ShopWithPlayOpen", Phase::waitingForPlayer, MovingDice::TypeLevel::shop}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reroll, ARerollPressedDuringTheRoundNeverReopensPlay) {
  RoundRig rig;
  // An attack gives the enemy something to do, so its turn is still running at the last look.
  RoundRig::Plan(*rig.enemies[0], {Move::canAttack}, 1);
  rig.Play();
  const double start = rig.Now();
  rig.Until(start, 0.3);
  rig.player.Click(DiceButton(rig));
  rig.player.Click(CardsButton(rig));
  rig.controller->RollNewDices();  // the recharge potion's way in
  // A dice reroll accepted at 0.3 s would have reopened play about a second later, so its effect
  // would show by 1.6 s.
  rig.Until(start, 1.6);
  EXPECT_EQ(rig.controller->fightPhase, Phase::enemiesTurn);
  EXPECT_TRUE(rig.Shown(&DiceButton(rig)));
  EXPECT_TRUE(rig.Shown(&CardsButton(rig)));
}

}  // namespace
}  // namespace round_test
