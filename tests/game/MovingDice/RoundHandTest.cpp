// The new hand after a round, the relic that spares the first round, and the deal of the next round.
#include "RoundFixture.h"

namespace round_test {
namespace {

// The round with nothing to spend: 0.5 s, the board emptied and the new hand drawn, a frame.
constexpr double kNewHand = 0.55;

TEST(RoundHand, TheWholeHandGoesBackAndANewOneIsDrawnFromTheWholeBag) {
  RoundRig rig;
  // Hand 0..4, bag 5..7; the dice of slots 1 and 3 were played.
  rig.Place(1, 0);
  rig.Place(3, 4);
  rig.controller->ReturnHandToBagAndDraw();
  // Back first the played dice in slot order, then the others: bag 5 6 7 1 3 0 2 4.
  EXPECT_EQ(rig.controller->diceHand.size(), 5u);
  EXPECT_EQ(rig.HandAndBag(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(RoundHand, EachNewDieIsDrawnAtRandomFromTheDiceLeftInTheBag) {
  RoundRig rig;
  rig.Place(1, 0);
  rig.Place(3, 4);
  // Positions drawn from the shrinking bag 5 6 7 1 3 0 2 4.
  Random::ScriptInts({7, 0, 0, 4, 1});
  rig.controller->ReturnHandToBagAndDraw();
  EXPECT_EQ(rig.controller->diceHand, (std::vector<int>{4, 5, 6, 2, 1}));
  EXPECT_EQ(rig.controller->diceBag, (std::vector<int>{7, 3, 0}));
}

TEST(RoundHand, DiceThatLeaveForGoodGoToNeitherList) {
  RoundRig rig;
  rig.controller->playingDices = {2};
  rig.controller->ReturnHandToBagAndDraw();
  EXPECT_EQ(rig.HandAndBag(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
}

TEST(RoundHand, ACollectionSmallerThanTheHandFillsWhatItCan) {
  RoundRig rig({.collection = 3});
  rig.Place(0, 0);
  rig.controller->ReturnHandToBagAndDraw();
  EXPECT_EQ(rig.controller->diceHand.size(), 3u);
  EXPECT_TRUE(rig.controller->diceBag.empty());
}

TEST(RoundHand, AfterTheRoundTheBoardIsEmptyTheHandShownAndTheManaRefilled) {
  RoundRig rig;
  Dice& first = rig.Place(0, 0);
  rig.Place(1, 3);
  Ref<SceneObject> placed = &first.gameObject();
  rig.controller->valueMana = 1;
  rig.controller->manaPerRound = 4;
  RoundRig::Plan(*rig.enemies[0], {});
  rig.Play();
  rig.Seconds(kNewHand);
  EXPECT_EQ(rig.controller->CountFilledCells(), 0);
  EXPECT_FALSE(placed);
  EXPECT_EQ(rig.HandAndBag(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  for (size_t i = 0; i < rig.hand.size(); ++i) {
    EXPECT_TRUE(rig.hand[i]->gameObject().activeSelf()) << i;
    EXPECT_EQ(rig.hand[i]->numberDice, rig.controller->diceHand[i]) << i;
  }
  EXPECT_EQ(rig.controller->valueMana, 4);
}

struct SparedCase {
  const char* name;
  bool relic;
  int dice;          // on the board in the first round
  bool secondRound;  // the round played is not the fight's first
  bool enemiesAct;
};

class RoundFirstRoundNotEnd : public ::testing::TestWithParam<SparedCase> {};

TEST_P(RoundFirstRoundNotEnd, SparesAFirstRoundOfAtMostOneDie) {
  const SparedCase& c = GetParam();
  RoundRig rig(
      {.relics = c.relic ? std::vector<TypeRelic>{TypeRelic::firstRoundNotEnd} : std::vector<TypeRelic>{}});
  if (c.secondRound) rig.controller->isFirstRoundWithouEnemyTurn = false;
  for (int i = 0; i < c.dice; ++i) rig.Place(i, 2 * i);
  RoundRig::Plan(*rig.enemies[0], {});
  rig.Play();
  rig.Seconds(1.55);
  EXPECT_EQ(rig.State(), c.enemiesAct ? "StartPlayRound" : "EndPlayRound");
  EXPECT_EQ(rig.controller->fightPhase, c.enemiesAct ? Phase::enemiesTurn : Phase::round);
  rig.Seconds(2);
  EXPECT_EQ(rig.enemies[0]->goldValue, c.enemiesAct ? 4 : 5);
  EXPECT_FALSE(rig.controller->isFirstRoundWithouEnemyTurn);
}

INSTANTIATE_TEST_SUITE_P(Rounds, RoundFirstRoundNotEnd,
                         ::testing::Values(SparedCase{"NoDie", true, 0, false, false},
                                           SparedCase{"OneDie", true, 1, false, false},
                                           SparedCase{"TwoDice", true, 2, false, true},
                                           SparedCase{"SecondRound", true, 1, true, true},
                                           SparedCase{"WithoutTheRelic", false, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundNext, DealsFiveNewCardsAndOpensPlayAfterTheStartOfRoundScoring) {
  RoundRig rig;
  Random::ScriptInts({});
  std::vector<std::pair<int, int>> before;
  for (Card* card : rig.cards) before.emplace_back(card->startValue, static_cast<int>(card->startSuit));
  rig.controller->SetFightPhase(Phase::enemiesTurn);
  rig.controller->StartRoutine(rig.controller->NextRoundRoutine());
  const double start = rig.Now();
  EXPECT_FALSE(rig.controller->isFirstRoundWithouEnemyTurn);
  std::vector<std::pair<int, int>> after;
  for (Card* card : rig.cards) after.emplace_back(card->startValue, static_cast<int>(card->startSuit));
  EXPECT_NE(after, before);
  EXPECT_EQ(rig.controller->fightPhase, Phase::startOfRoundEvaluation);
  // The new cards are scored at once, but play waits for the scoring with the start-of-round relics.
  rig.Until(start, 0.65);
  EXPECT_FALSE(rig.controller->canPlay());
  rig.Until(start, 0.9);
  EXPECT_TRUE(rig.controller->canPlay());
}

TEST(RoundNext, TheSecondRoundOfTheTutorialEndsIt) {
  RoundRig rig;
  StoredKeys::Set(StoredKeys::IsTutor, true);
  rig.controller->StartRoutine(rig.controller->NextRoundRoutine());
  EXPECT_TRUE(rig.Shown(rig.tutorialEnd));
  EXPECT_FALSE(StoredKeys::Get(StoredKeys::IsTutor));
}

}  // namespace
}  // namespace round_test
