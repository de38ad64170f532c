// The play button's guard, the hero's statuses at the press, and the defeat.
#include "RoundFixture.h"

namespace round_test {
namespace {

class PlayButtonBlocked : public ::testing::TestWithParam<Phase> {};

TEST_P(PlayButtonBlocked, DoesNothingOutsideTheWaitForThePlayer) {
  RoundRig rig;
  rig.hero->AddPoison(2);
  rig.controller->SetFightPhase(GetParam());
  rig.Play();
  rig.Seconds(1);
  EXPECT_EQ(rig.controller->fightPhase, GetParam());
  EXPECT_EQ(rig.Played("startBattle"), 0);
  EXPECT_EQ(rig.State(), "");
  EXPECT_EQ(rig.hero->countPoison, 2);
  EXPECT_EQ(rig.hero->curLife, 100);
}

INSTANTIATE_TEST_SUITE_P(Phases, PlayButtonBlocked,
                         ::testing::Values(Phase::notFight, Phase::startOfRoundEvaluation, Phase::evaluating,
                                           Phase::round, Phase::enemiesTurn, Phase::rerolling,
                                           Phase::fightOver));

TEST(PlayButton, DoesNothingOnALevelThatIsNoFight) {
  RoundRig rig({.enemies = 0, .level = MovingDice::TypeLevel::shop});
  rig.Play();
  rig.Seconds(1);
  EXPECT_EQ(rig.Played("startBattle"), 0);
  EXPECT_EQ(rig.controller->fightPhase, Phase::notFight);
}

TEST(PlayButton, ASecondPressDuringTheRoundIsIgnored) {
  RoundRig rig;
  rig.Numbers(3, 0, 0, 0);
  rig.Play();
  rig.Seconds(0.3);
  rig.Play();
  rig.Seconds(3);
  EXPECT_EQ(rig.Played("startBattle"), 1);
  EXPECT_EQ(rig.enemies[0]->allLife, 17);
}

// From the press until the next round's scoring with the start-of-round relics has ended, nothing opens
// play: not the evaluation of the new cards, not the end of the enemies' turn.
TEST(PlayButton, PlayStaysClosedUntilTheNextRoundIsScoredWithItsStartOfRoundRelics) {
  RoundRig rig;
  RoundRig::Plan(*rig.enemies[0], {Move::canAttack}, 1);
  rig.Play();
  const double start = rig.Now();
  // 0.5 s and the new hand, 1 s, the enemy's 1.3 s and the turn's 1 s; then the deal waits 0.6 s and the
  // scoring 0.1 s more.
  const double scoringStarts = 0.5 + 1 + 1.3 + 1 + 0.6 + 0.1;
  double opened = -1;
  while (rig.Now() - start < scoringStarts + 1) {
    rig.Frame();
    if (rig.controller->canPlay()) {
      opened = rig.Now() - start;
      break;
    }
  }
  EXPECT_GT(opened, scoringStarts);
  EXPECT_LT(opened, scoringStarts + 0.2);
}

TEST(PlayButton, TheHerosStatusesTickAtThePress) {
  RoundRig rig;
  rig.hero->AddPoison(2);
  rig.hero->AddLightning(1);
  rig.hero->AddFire(2);
  rig.hero->AddWeak(1);
  rig.Play();
  EXPECT_EQ(rig.hero->curLife, 90);  // a tenth of the maximum life
  EXPECT_EQ(rig.hero->countPoison, 1);
  EXPECT_EQ(rig.hero->countLight, 0);
  EXPECT_EQ(rig.hero->countFire, 1);
  EXPECT_EQ(rig.hero->countWeak, 0);
  EXPECT_EQ(rig.controller->fightPhase, Phase::round);
}

TEST(PlayButton, APoisonTickThatKillsTheHeroLosesTheRunWithoutARound) {
  RoundRig rig;
  rig.hero->curLife = 10;
  rig.hero->AddPoison(1);
  rig.Numbers(5, 0, 0, 0);
  rig.Play();
  EXPECT_EQ(rig.hero->curLife, 0);
  EXPECT_TRUE(rig.hero->raidEnded);
  EXPECT_EQ(rig.controller->fightPhase, Phase::fightOver);
  rig.Seconds(3);
  EXPECT_NE(rig.State(), "StartPlayRound");
  EXPECT_EQ(rig.enemies[0]->allLife, 20);
  EXPECT_TRUE(rig.Shown(rig.hero->windowLose.get()));
  EXPECT_FALSE(rig.controller->canPlay());
}

// The defeat stops the enemies and the run controller: the next enemy never acts, no new round is dealt,
// and play never opens again.
TEST(PlayButton, ADefeatInTheEnemiesTurnStopsTheFightBeforeTheEndWindow) {
  RoundRig rig({.heroLife = 10, .enemies = 2});
  RoundRig::Plan(*rig.enemies[0], {Move::canAttack}, 30);
  RoundRig::Plan(*rig.enemies[1], {Move::canAttack}, 30);
  std::vector<int> dealt;
  for (Card* card : rig.cards) dealt.push_back(card->startValue);
  rig.Play();
  const double start = rig.Now();
  // The round with nothing to spend lasts 1.5 s; the first enemy's blow lands 0.6 s into its turn and
  // the defeat follows 0.4 s later, before the second enemy's turn at 1.3 s.
  rig.Until(start, 1.5 + 1.1);
  EXPECT_TRUE(rig.hero->raidEnded);
  EXPECT_FALSE(rig.Shown(rig.hero->windowLose.get()));
  EXPECT_EQ(rig.controller->fightPhase, Phase::fightOver);
  rig.Until(start, 1.5 + 2.6);
  EXPECT_TRUE(rig.Shown(rig.hero->windowLose.get()));
  rig.Seconds(6);
  EXPECT_FALSE(rig.enemies[1]->transform().position().x < rig.enemies[1]->startPosHero.x - 1e-3f);
  std::vector<int> now;
  for (Card* card : rig.cards) now.push_back(card->startValue);
  EXPECT_EQ(now, dealt);
  EXPECT_FALSE(rig.controller->canPlay());
  EXPECT_EQ(rig.controller->roundEnd, false);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::BattleEasy), 0);
}

}  // namespace
}  // namespace round_test
