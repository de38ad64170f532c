// The question events on the real run scene: the draw, the chests, the free dice taken by pointer, the
// offered kinds and their tiers.
#include "MapSceneSupport.h"

#include <algorithm>
#include <set>

#include "Scripts/Dice.h"

namespace map_test {
namespace {

// Position 6 with 9 pending is the state between choosing a node and finishing it. Back on the
// map, 9 has to become the hero's position, which two of the tests check. The level type is set by
// hand and no level is loaded, so each test opens its event itself.
void EnterQuestion(RunFlow& run) {
  Reload(run, {.map = 1, .position = 6, .pending = 9});
  run.controller->typeLevel = TypeLevel::question;
}

// Each child counts by its own active flag, so the result does not depend on whether the row or
// its window is shown.
int StarsShown(const engine::SceneObject& row) {
  int shown = 0;
  for (int i = 0; i < row.childCount(); ++i) shown += row.GetChild(i)->activeSelf();
  return shown;
}

TEST(QuestionEvents, EachDrawOpensItsEvent) {
  RunFlow run;
  EnterQuestion(run);
  MovingDice& c = *run.controller;
  // Draw 0 comes last because the checks after the loop look at the mimic chests as that draw left
  // them.
  const std::pair<int, engine::SceneObject*> cases[] = {
      {1, c.windowSmith.get()},    {2, c.windowWitch.get()}, {3, c.windowGypsy.get()},
      {4, c.windowTakeDice.get()}, {5, c.npcChest.get()},    {0, c.npcMimicChest[0].get()}};
  for (const auto& [draw, shown] : cases) {
    // Everything an event can open is closed first, so what is active afterwards was opened by
    // this draw and not by an earlier pass.
    c.HideAllNpcs();
    for (auto* window :
         {c.windowSmith.get(), c.windowWitch.get(), c.windowGypsy.get(), c.windowTakeDice.get()})
      window->SetActive(false);
    // The scripted number takes the place of the random one, so each event can be asked for by its
    // draw.
    engine::Random::ScriptInts({draw});
    c.StartRandomEvent();
    EXPECT_TRUE(shown->activeSelf()) << draw;
    EXPECT_FALSE(c.field->activeSelf()) << draw;
  }
  // The mimic chests: all closed, exactly one a mimic.
  int mimics = 0;
  for (const auto& chest : c.npcMimicChest) {
    mimics += chest->tag == "Mimic";
    EXPECT_TRUE(chest->GetChild(0)->activeSelf());
    EXPECT_FALSE(chest->GetChild(2)->activeSelf());
  }
  EXPECT_EQ(mimics, 1);
}

TEST(QuestionEvents, AFreeDieIsTakenByPointerOnceAndTheRunGoesBackToTheMap) {
  RunFlow run;
  EnterQuestion(run);
  MovingDice& c = *run.controller;
  c.OpenTakeDiceEvent();
  run.Seconds(0.5);
  // A set drops duplicates, so a size of 3 after the loop means three different kinds were
  // offered.
  std::set<DiceType> kinds;
  for (int i = 0; i < 3; ++i) {
    const Dice& die = *c.takeDices[i];
    kinds.insert(die.diceType);
    EXPECT_GE(die.value, 1);
    EXPECT_LE(die.value, 5);
    EXPECT_EQ(StarsShown(*c.takeDicesStars[i]), 2) << "a question level offers tier 2 while \"Map\" is 1";
  }
  EXPECT_EQ(kinds.size(), 3u);

  // The count before taking is also the index of the new record, as records count from 0: with 10
  // dice stored, the new one is read at index 10 and the count becomes 11.
  const int before = StoredKeys::Get(StoredKeys::DiceCount);
  Dice& offered = *c.takeDices[1];
  run.player.Click("WindowCanvas/FreeDice/Panel/Offer 2/Take");
  run.Seconds(0.4);
  // The point is found while the button is still there. The second press then goes to the same
  // spot without looking up a button whose window is already closing.
  const engine::Vector2 take = run.player.AimPoint(run.Get("WindowCanvas/ConfirmTake/Panel/Take"));
  run.player.Click("WindowCanvas/ConfirmTake/Panel/Take");
  run.player.MoveTo(take);
  run.player.Press();
  run.player.Release();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), before + 1) << "one die, one record";
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceType(before)), static_cast<int>(offered.diceType));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceValue(before)), offered.value);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCost(before)), offered.manaCost);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCurValue(before)), 0);
  // The bag holds the index of the record, not the die's kind or value.
  EXPECT_NE(std::find(c.diceBag.begin(), c.diceBag.end(), before), c.diceBag.end());
  run.Seconds(3.5);
  EXPECT_TRUE(c.canvasMap->gameObject().activeSelf());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 9);
}

TEST(QuestionEvents, LeavingTheFreeDiceWritesNothing) {
  RunFlow run;
  EnterQuestion(run);
  run.controller->OpenTakeDiceEvent();
  run.Seconds(0.5);
  const int before = StoredKeys::Get(StoredKeys::DiceCount);
  run.player.Click("WindowCanvas/FreeDice/Panel/Leave");
  // The wait covers the whole way back to the map, so a record written late would be noticed too.
  run.Seconds(3.5);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), before);
  EXPECT_FALSE(run.controller->windowTakeDice->activeSelf());
}

TEST(QuestionEvents, APoolShortOfKindsStillFillsTheOfferWithALogLine) {
  RunFlow run;
  EnterQuestion(run);
  // One kind has to fill three offers, so it is repeated and the shortage is logged.
  run.controller->dicesSecondLevel = {DiceType::plus3};
  engine::Log::Clear();
  run.controller->OpenTakeDiceEvent();
  for (const auto& die : run.controller->takeDices) EXPECT_EQ(die->diceType, DiceType::plus3);
  EXPECT_TRUE(engine::Log::Contains("no kind left"));
}

TEST(QuestionEvents, OfferedKindsComeFromTheTierOfTheLevel) {
  RunFlow run;
  EnterQuestion(run);
  MovingDice& c = *run.controller;
  Dice& die = *c.takeDices[0];
  // Tiers 3 and 4 are out of reach while "Map" is 0 or 1.
  for (int map : {0, 1}) {
    StoredKeys::Set(StoredKeys::Map, map);
    for (TypeLevel level : {TypeLevel::question, TypeLevel::eliteBattle, TypeLevel::shop}) {
      c.typeLevel = level;
      // The kind is random, so a single roll could land in the right pool by luck; fifty rolls for
      // each pair of map and level make a wrong pool likely to show.
      for (int roll = 0; roll < 50; ++roll) {
        const DiceType kind = c.RollOfferDiceType(die);
        EXPECT_EQ(c.rolledDiceTier, 2);
        EXPECT_NE(std::find(c.dicesSecondLevel.begin(), c.dicesSecondLevel.end(), kind),
                  c.dicesSecondLevel.end());
      }
    }
  }
  c.typeLevel = TypeLevel::battle;
  const DiceType first = c.RollOfferDiceType(die);
  EXPECT_EQ(c.rolledDiceTier, 1);
  EXPECT_NE(std::find(c.dicesFirstLevel.begin(), c.dicesFirstLevel.end(), first), c.dicesFirstLevel.end());
  // The order counts: this roll follows the battle's, which set the tier to 1, and the mana cost
  // checked below goes with that tier.
  c.typeLevel = TypeLevel::chest;
  EXPECT_EQ(c.RollOfferDiceType(die), DiceType::plus);
  EXPECT_EQ(c.rolledDiceType, 0);
  EXPECT_EQ(die.manaCost, 1) << "the tier is left as it was";
}

TEST(QuestionEvents, AForgeEventClosesOnceAndGoesBackToTheMap) {
  RunFlow run;
  EnterQuestion(run);
  run.controller->OpenSmithEvent();
  run.Seconds(0.5);
  EXPECT_TRUE(run.controller->npcSmith->activeSelf());
  const engine::Vector2 leave = run.player.AimPoint(run.Get("WindowCanvas/Smith/Panel/Leave"));
  run.player.Click("WindowCanvas/Smith/Panel/Leave");
  run.player.MoveTo(leave);
  run.player.Press();
  run.player.Release();
  run.Seconds(3.5);
  EXPECT_FALSE(run.controller->windowSmith->activeSelf());
  EXPECT_TRUE(run.controller->canvasMap->gameObject().activeSelf());
  // Leaving is enough for the node to count as played: nothing was forged, yet the pending 9 is
  // now the hero's position.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 9);
}

}  // namespace
}  // namespace map_test
