// The board refresh and the round preview, and how the fight phase guards the player's input around them.
#include <algorithm>

#include "FightFixture.h"

namespace movingdice_test {
namespace {

using engine::Log;
using Phase = MovingDice::FightPhase;

int Evaluations() {
  const auto& lines = Log::Lines();
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [](const engine::LogLine& line) { return line.text == "SetupRelics"; }));
}

TEST(Board, TakingADieDoesNotScoreTheBoardButDroppingAndLiftingDo) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  Log::Clear();
  scene.player.MoveTo(FightScene::SlotDie(0));
  scene.player.Press();
  scene.Seconds(0.5);
  EXPECT_EQ(Evaluations(), 0);
  EXPECT_TRUE(scene.controller->canPlay());
  EXPECT_EQ(scene.manaText->text, "2");
  scene.player.MoveTo(scene.AimAt(FightScene::Cell(3, 0)));
  scene.player.Release();
  scene.Seconds(0.5);
  EXPECT_EQ(Evaluations(), 1);
  EXPECT_TRUE(Log::Contains("4_Diamonds 2_Clubs 5_Clubs 6_Spades 4_Hearts"));
  scene.player.Drag(FightScene::Cell(3, 0), FightScene::Cell(3, 1));
  scene.Seconds(0.5);
  EXPECT_EQ(Evaluations(), 3);  // the lift and the drop
}

TEST(Board, WhenOneCardsFaceChangesTheFirstCardPlaysItsRedrawSound) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  const int before = scene.Played("cardRedraw");
  scene.player.Drag(FightScene::SlotDie(0), FightScene::Cell(4, 0));
  scene.Seconds(0.5);
  EXPECT_EQ(scene.Played("cardRedraw"), before + 1);
}

TEST(Board, TheFirstRefreshOfADealFlipsTheCardsOneByOneWithTheDrawSound) {
  FightScene scene(Options().Tutorial());
  scene.StartLevel();
  scene.Seconds(1.5);
  EXPECT_EQ(scene.Played("cardsDraw"), 1);
  EXPECT_EQ(scene.controller->fightPhase, Phase::startOfRoundEvaluation);
}

struct GuardCase {
  const char* name;
  Phase phase;
  Phase after;
};

class Guards : public testing::TestWithParam<GuardCase> {};

// A board refresh (a lift from a cell, a reroll's refresh) scores the board; only a fight that was waiting
// for that scoring opens play when it ends.
TEST_P(Guards, AnEvaluationOpensPlayOnlyFromThePhasesThatWaitForIt) {
  const GuardCase c = GetParam();
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  scene.controller->SetFightPhase(c.phase);
  scene.controller->RefreshBoard(false, true);
  scene.Seconds(0.5);
  EXPECT_EQ(scene.controller->fightPhase, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Guards,
    testing::Values(GuardCase{"waiting", Phase::waitingForPlayer, Phase::waitingForPlayer},
                    GuardCase{"evaluating", Phase::evaluating, Phase::waitingForPlayer},
                    GuardCase{"round", Phase::round, Phase::round},
                    GuardCase{"enemiesTurn", Phase::enemiesTurn, Phase::enemiesTurn},
                    GuardCase{"rerolling", Phase::rerolling, Phase::rerolling},
                    GuardCase{"fightOver", Phase::fightOver, Phase::fightOver},
                    GuardCase{"notFight", Phase::notFight, Phase::notFight},
                    GuardCase{"newHandNotScored", Phase::startOfRoundEvaluation,
                              Phase::startOfRoundEvaluation},
                    GuardCase{"newHandScored", Phase::startOfRoundScoring, Phase::waitingForPlayer}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Guards, APressOnACellDuringARoundLiftsNothingAndNeverOpensPlay) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  scene.player.Drag(FightScene::SlotDie(0), FightScene::Cell(0, 0));
  scene.Seconds(0.5);
  scene.controller->SetFightPhase(Phase::round);
  scene.player.Drag(FightScene::Cell(0, 0), FightScene::Cell(1, 0));
  scene.Seconds(0.5);
  EXPECT_NE(scene.PlacedDie(0, 0), nullptr);
  EXPECT_EQ(scene.DragCopy(), nullptr);
  EXPECT_EQ(scene.controller->fightPhase, Phase::round);
  // Nor does a press on a hand die take it.
  scene.player.Drag(FightScene::SlotDie(1), FightScene::Cell(1, 0));
  EXPECT_EQ(scene.PlacedDie(1, 0), nullptr);
}

// The new hand is scored once with every relic, then with the start-of-round relics: play opens only after
// the second, whose changes the player then sees.
TEST(Guards, TheStartOfRoundScoringComesBeforePlayOpens) {
  FightScene scene(Options().Tutorial().Relics({TypeRelic::add_1_if_clubs}));
  scene.StartLevel();
  int framesWaited = 0;
  for (; framesWaited < 300 && !scene.controller->canPlay(); ++framesWaited) {
    if (framesWaited == 150) scene.controller->StartRoutine(scene.controller->DelayedEvaluateRoutine());
    scene.Frames(1);
  }
  ASSERT_TRUE(scene.controller->canPlay());
  EXPECT_GT(framesWaited, 150);
  // The tutorial hand: 4 of diamonds, 2 and 5 of clubs, 5 of spades, 4 of hearts; the clubs rose by 1.
  EXPECT_EQ(scene.cards[1]->value, 3);
  EXPECT_EQ(scene.cards[2]->value, 6);
}

TEST(Guards, TheStartOfRoundScoringWaitsForNothingOutsideAFight) {
  FightScene scene(Options().Tutorial().Level(MovingDice::TypeLevel::chest));
  scene.StartLevel();
  scene.Seconds(2);
  scene.controller->StartRoutine(scene.controller->DelayedEvaluateRoutine());
  scene.Seconds(0.3);
  EXPECT_EQ(scene.controller->fightPhase, Phase::notFight);
}

TEST(Preview, TheRoundsNumbersShowOnTheTargetAndTheHero) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  scene.Seconds(0.5);  // the preview's shrink, write and grow
  // Two pair of fives and fours: clubs 5 (attack), spades 5 (magic), diamonds 4 (armour), hearts 4 (heal),
  // times the two pair multiplier 2.
  EXPECT_EQ(scene.controller->roundAttack, 10);
  EXPECT_EQ(scene.controller->roundMoral, 10);
  EXPECT_EQ(scene.controller->roundShield, 8);
  EXPECT_EQ(scene.controller->roundHeal, 8);
  EXPECT_EQ(scene.enemy->roundAttackTxt->text, "-10");
  EXPECT_EQ(scene.enemy->roundMoralTxt->text, "-10");
  EXPECT_EQ(scene.hero->roundShieldTxt->text, "+8");
  EXPECT_EQ(scene.hero->roundHealTxt->text, "+8");
  EXPECT_TRUE(scene.hero->armorObj->activeSelf());
}

// The preview compares a label with its sign and number, so a number of 0 (an empty label) shrinks and
// grows back on every preview, while an unchanged number above 0 stays put.
TEST(Preview, AZeroLabelIsEmptyAndStillShrinksAndGrowsOnEveryPreviewWhileAnUnchangedOneStays) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  scene.Seconds(0.5);
  MovingDice& c = *scene.controller;
  c.roundAttack = 0;
  c.roundMoral = 10;
  scene.evaluator->roundAttack = 0;
  scene.evaluator->roundMagic = 10;
  scene.evaluator->roundArmor = 8;
  scene.evaluator->roundHeal = 8;
  for (int preview = 0; preview < 2; ++preview) {
    c.ApplyRoundPreview();
    scene.Frames(1);
    scene.Seconds(c.timeMove);
    EXPECT_NEAR(scene.enemy->roundAttackTxt->transform().localScale.x, 0, 1e-4) << preview;
    EXPECT_NEAR(scene.enemy->roundMoralTxt->transform().localScale.x, 1, 1e-4) << preview;
    scene.Seconds(2 * c.timeMove + 0.05);
    EXPECT_EQ(scene.enemy->roundAttackTxt->text, "");
    EXPECT_EQ(scene.enemy->roundMoralTxt->text, "-10");
    EXPECT_NEAR(scene.enemy->roundAttackTxt->transform().localScale.x, 1, 1e-4) << preview;
  }
}

TEST(Preview, OnlyTheLastPreviewRuns) {
  FightScene scene(Options().Tutorial());
  scene.StartFight();
  MovingDice& c = *scene.controller;
  scene.evaluator->roundAttack = 3;
  c.ApplyRoundPreview();
  const engine::RoutineHandle first = c.previewRoutine;
  scene.evaluator->roundAttack = 7;
  c.ApplyRoundPreview();
  EXPECT_FALSE(first.IsRunning());
  scene.Seconds(1);
  EXPECT_EQ(scene.enemy->roundAttackTxt->text, "-7");
}

}  // namespace
}  // namespace movingdice_test
