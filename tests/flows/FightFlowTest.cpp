// Whole fights on the real run scene, played by pointer input alone: dice dragged from the hand slots onto
// the cells, the play button clicked, the fixed waits of the round and the enemies' turn let run.
#include "RunSceneFlow.h"

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Poker/CardResult.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace run_flow {
namespace {

using TypeLevel = MovingDice::TypeLevel;

// Plays rounds until the fight is over or `rounds` have been played; answers the rounds played.
int PlayUntilTheFightEnds(RunFlow& run, int rounds, bool placeDice) {
  for (int round = 0; round < rounds; ++round) {
    if (run.controller->fightPhase == Phase::fightOver) return round;
    if (!run.WaitForPlay(30)) return round;
    if (placeDice) run.PlaceAffordableDice();
    run.Play();
    // The round, the enemies' turn and the next deal: fixed times, a few seconds in all.
    for (int frame = 0; frame < 60 * 20; ++frame) {
      run.Frame();
      if (run.controller->canPlay() || run.controller->fightPhase == Phase::fightOver) break;
    }
  }
  return rounds;
}

TEST(FightFlow, AWaveIsBeatenByDraggingDiceAndPressingPlay) {
  RunFlow run;
  run.EnterFight();
  ASSERT_EQ(run.controller->allEnemies.size(), 1u);
  EXPECT_EQ(run.controller->allDice.size(), 5u);
  EXPECT_EQ(run.Get("BattleCanvas/Screen/Hand/Mana/Value").GetComponent<engine::ui::Text>()->text, "3");

  // The first drag: the die leaves its slot, lands on the cell, costs its mana and the hand is scored.
  run.DragToCell(0, 0, 0);
  EXPECT_NE(run.controller->allField[0]->PlacedDice(), nullptr);
  EXPECT_FALSE(run.controller->allDice[0]->gameObject().activeSelf());
  EXPECT_EQ(run.controller->valueMana, 2);
  EXPECT_FALSE(run.controller->cardResult->textResult->text.empty());

  const int rounds = PlayUntilTheFightEnds(run, 25, true);
  run.Seconds(1);
  EXPECT_EQ(run.LivingEnemies(), 0) << "after " << rounds << " rounds";
  EXPECT_EQ(run.controller->fightPhase, Phase::fightOver);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::BattleEasy), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 2);
  ASSERT_TRUE(run.controller->windowReward);
  EXPECT_TRUE(run.controller->windowReward->activeInHierarchy());
  EXPECT_GT(run.controller->hero->curLife, 0);
}

TEST(FightFlow, AHeroWhoNeverPlaysADieFallsAndTheEndWindowOpens) {
  RunOptions options;
  options.life = 3;
  options.stage = 6;  // a wave of three
  RunFlow run(options);
  run.EnterFight();
  ASSERT_EQ(run.controller->allEnemies.size(), 3u);
  PlayUntilTheFightEnds(run, 10, false);
  run.Seconds(4);
  EXPECT_LE(run.controller->hero->curLife, 0);
  EXPECT_TRUE(run.controller->hero->raidEnded);
  EXPECT_EQ(run.controller->fightPhase, Phase::fightOver);
  EXPECT_FALSE(run.controller->canPlay());
  ASSERT_TRUE(run.controller->hero->windowLose);
  EXPECT_TRUE(run.controller->hero->windowLose->activeInHierarchy());
  // The fallen hero, faint, over the map level he fell in; no offer.
  EXPECT_TRUE(run.controller->endResult->activeInHierarchy());
  EXPECT_FALSE(run.controller->endOffer->activeSelf());
  const auto& rookie = run.controller->endWarriorFigures[0];
  EXPECT_TRUE(rookie->activeSelf());
  EXPECT_LT(rookie->GetComponent<engine::ui::Image>()->color.a, 1);
  EXPECT_EQ(run.controller->endLevelName->text, "The Forest");
  run.controller->PlayRound();
  EXPECT_EQ(run.controller->fightPhase, Phase::fightOver);
}

TEST(FightFlow, ADropOutsideTheBoardSendsTheDieBackRefunded) {
  RunFlow run;
  run.EnterFight();
  // Pressed on the die, dragged up onto the field and let go there.
  run.player.MoveTo(RunFlow::SlotDie(1));
  run.player.Press();
  for (int step = 1; step <= 8; ++step) run.player.MoveTo(engine::Vector2{800, 80.0f + step * 80});
  run.player.Release();
  run.Seconds(0.5);
  EXPECT_EQ(run.controller->valueMana, 3);
  EXPECT_TRUE(run.controller->allDice[1]->gameObject().activeSelf());
  EXPECT_EQ(run.controller->tempDice.get(), nullptr);
  EXPECT_EQ(run.FreeCell(), 0);
}

TEST(FightFlow, AFullCellRefusesASecondDie) {
  RunFlow run;
  run.EnterFight();
  run.DragToCell(0, 2, 1);
  run.DragToCell(1, 2, 1);
  run.Seconds(0.5);
  EXPECT_EQ(run.controller->valueMana, 2);
  EXPECT_TRUE(run.controller->allDice[1]->gameObject().activeSelf());
  EXPECT_EQ(run.controller->CountFilledCells(), 1);
}

TEST(FightFlow, ADieTheManaCannotPayStaysInItsSlot) {
  RunFlow run;
  run.EnterFight();
  for (int slot = 0; slot < 3; ++slot) run.DragToCell(slot, slot, 0);
  ASSERT_EQ(run.controller->valueMana, 0);
  run.player.Drag(run.Get(RunFlow::SlotDie(3)), run.Get(RunFlow::Cell(3, 0)), 8);
  run.Seconds(0.5);
  EXPECT_EQ(run.controller->valueMana, 0);
  EXPECT_EQ(run.controller->CountFilledCells(), 3);
  EXPECT_TRUE(run.controller->allDice[3]->gameObject().activeSelf());
  EXPECT_EQ(run.controller->tempDice.get(), nullptr);
}

TEST(FightFlow, AContinuedRunWithTheExtraSlotRelicHasItInItsFirstFight) {
  RunOptions options;
  options.relics = {TypeRelic::maxCountChips, TypeRelic::canReloadChips};
  RunFlow run(options);
  run.EnterFight();
  EXPECT_EQ(run.controller->allDice.size(), 6u);
  EXPECT_TRUE(run.Get("BattleCanvas/Screen/Hand/Slot 5").activeSelf());
  EXPECT_TRUE(run.controller->buttonReloadChips->activeSelf());
}

TEST(FightFlow, ALevelThatIsNoFightLeavesPlayClosedAndTheRelicButtonsHidden) {
  RunOptions options;
  options.relics = {TypeRelic::maxCountChips, TypeRelic::canReloadChips, TypeRelic::canReloadCards};
  RunFlow run(options);
  run.EnterFight();
  ASSERT_TRUE(run.controller->buttonReloadCards->activeSelf());
  run.EnterLevel(TypeLevel::chest);
  run.Seconds(4);
  EXPECT_EQ(run.controller->fightPhase, Phase::notFight);
  EXPECT_FALSE(run.controller->buttonReloadChips->activeSelf());
  EXPECT_FALSE(run.controller->buttonReloadCards->activeSelf());
  EXPECT_EQ(run.controller->allDice.size(), 5u);
  EXPECT_EQ(run.controller->allEnemies.size(), 0u);
}

TEST(FightFlow, PlayStaysClosedUntilTheFirstHandIsScored) {
  RunFlow run;
  run.controller->typeLevel = TypeLevel::battle;
  run.controller->StartRoutine(run.controller->LoadLevelRoutine());
  run.Frame();
  EXPECT_EQ(run.controller->fightPhase, Phase::notFight);
  run.Seconds(1.1);  // the battle screen shows; the intro runs
  EXPECT_EQ(run.controller->fightPhase, Phase::startOfRoundEvaluation);
  run.player.Drag(run.Get(RunFlow::SlotDie(0)), run.Get(RunFlow::Cell(0, 0)), 8);
  EXPECT_EQ(run.controller->CountFilledCells(), 0);
  EXPECT_TRUE(run.WaitForPlay(5));
}

}  // namespace
}  // namespace run_flow

namespace run_flow {
namespace {

TEST(FightFlow, TheWayBackToTheMapCommitsThePlaceAndShowsTheMap) {
  RunFlow run;
  run.EnterLevel(MovingDice::TypeLevel::chest);
  run.Seconds(3);
  ASSERT_TRUE(run.controller->canvas->gameObject().activeSelf());
  run.controller->StartRoutine(run.controller->ReturnToMapRoutine());
  run.Seconds(1.9);
  EXPECT_TRUE(run.controller->canvas->gameObject().activeSelf());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 1);
  run.Seconds(0.2);
  EXPECT_FALSE(run.controller->canvas->gameObject().activeSelf());
  EXPECT_TRUE(run.controller->canvasMap->gameObject().activeSelf());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 2);
}

}  // namespace
}  // namespace run_flow
