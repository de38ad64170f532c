/*
 * Follows the ways from the menu into a run: a plain start through the hero selection, the
 * tutorial start and Continue. The tests usually store a run in progress, open the menu, start,
 * and compare the store or the raw save text with what should remain. The keys are written during
 * the click itself, while the run scene loads over the next frames, so the save is read at once
 * and eight frames are run when the scene change matters. Once a start is under way, further
 * starts are ignored until the menu is opened again.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuTestSupport.h"
#include "Scripts/Help/StoredKeys.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

struct NewRunTest : ::testing::Test {
  MenuWorld menu;

  // A player with settings of their own, in the middle of a run that unlocked a difficulty.
  void StoreARunInProgress() {
    // GoldenSave lists these settings in the same order within each value type, so keep both in
    // step when adding or moving one.
    StoredKeys::Set(StoredKeys::FirstGame, 1);
    StoredKeys::Set(StoredKeys::Language, "German");
    StoredKeys::Set(StoredKeys::LanguageCount, 6);
    StoredKeys::Set(StoredKeys::Music, 0.5f);
    StoredKeys::Set(StoredKeys::Sound, 0.25f);
    StoredKeys::Set(StoredKeys::ResolutionIndex, 2);
    StoredKeys::Set(StoredKeys::FirstStart, 1);
    // From here on the values belong to the old run. A new run takes Gold from 120 to 0 and
    // DiceCount from 13 to 9, and leaves no key for the difficulty, the unlock, the map level or
    // the item.
    StoredKeys::Set(StoredKeys::MaxDifficult, 2);
    StoredKeys::Set(StoredKeys::PropertyOpen(3), 1);
    StoredKeys::Set(StoredKeys::Gold, 120);
    StoredKeys::Set(StoredKeys::Continue, 1);
    StoredKeys::Set(StoredKeys::MapLevel, 2);
    StoredKeys::Set(StoredKeys::DiceCount, 13);
    // Die 12 lies beyond the nine records, 0 to 8, that a new run writes. It cannot vanish by
    // being overwritten, so it shows that old records are really deleted.
    StoredKeys::Set(StoredKeys::DiceType(12), 5);
    StoredKeys::Set(StoredKeys::InventoryItem(0), "item_poison");
    StoredKeys::Set(StoredKeys::IsTutor, true);
  }

  // Reads the playing source rather than the stored key, because a fade changes the source. The
  // object is looked up on each call, since every Open builds the scene again.
  float MusicVolume() { return menu.game.test.Get("Music").GetComponent<AudioSource>()->volume(); }
};

// The save after a new run, written out by hand: the six settings first (texts, integers and floats are
// separate lists), then the run in the order the menu stores it, record 1 before record 0.
std::string GoldenSave(bool tutorial) {
  // Compared character by character, so key order and number format count as well. The dice are
  // those of the authored menu file: its entry 2, spadesToClubs with value 0 and cost 2, appears
  // as Dice_type_2 = 7, Dice_value_2 = 0 and Dice_cost_2 = 2. Changing the numbers behind the die
  // kinds, or the dice in that file, changes this text.
  return std::string(
             R"({"StringData":[{"Key":"Language","Value":"German"}],)"
             R"("IntData":[{"Key":"FirstGame","Value":1},{"Key":"LanguageCount","Value":6},)"
             R"({"Key":"ResolutionIndex","Value":2},)"
             R"({"Key":"FirstStart","Value":1},{"Key":"Gold","Value":0},{"Key":"DiceCount","Value":9},)"
             R"({"Key":"Dice_type_1","Value":0},{"Key":"Dice_property_1","Value":0},{"Key":"Dice_value_1","Value":1},)"
             R"({"Key":"Dice_curValue_1","Value":0},{"Key":"Dice_cost_1","Value":1},)"
             R"({"Key":"Dice_type_0","Value":0},{"Key":"Dice_property_0","Value":0},{"Key":"Dice_value_0","Value":2},)"
             R"({"Key":"Dice_curValue_0","Value":0},{"Key":"Dice_cost_0","Value":1},)"
             R"({"Key":"Dice_type_2","Value":7},{"Key":"Dice_property_2","Value":0},{"Key":"Dice_value_2","Value":0},)"
             R"({"Key":"Dice_curValue_2","Value":0},{"Key":"Dice_cost_2","Value":2},)"
             R"({"Key":"Dice_type_3","Value":1},{"Key":"Dice_property_3","Value":0},{"Key":"Dice_value_3","Value":2},)"
             R"({"Key":"Dice_curValue_3","Value":0},{"Key":"Dice_cost_3","Value":1},)"
             R"({"Key":"Dice_type_4","Value":1},{"Key":"Dice_property_4","Value":0},{"Key":"Dice_value_4","Value":1},)"
             R"({"Key":"Dice_curValue_4","Value":0},{"Key":"Dice_cost_4","Value":1},)"
             R"({"Key":"Dice_type_5","Value":4},{"Key":"Dice_property_5","Value":0},{"Key":"Dice_value_5","Value":0},)"
             R"({"Key":"Dice_curValue_5","Value":0},{"Key":"Dice_cost_5","Value":2},)"
             R"({"Key":"Dice_type_6","Value":10},{"Key":"Dice_property_6","Value":0},{"Key":"Dice_value_6","Value":0},)"
             R"({"Key":"Dice_curValue_6","Value":0},{"Key":"Dice_cost_6","Value":2},)"
             R"({"Key":"Dice_type_7","Value":0},{"Key":"Dice_property_7","Value":0},{"Key":"Dice_value_7","Value":3},)"
             R"({"Key":"Dice_curValue_7","Value":0},{"Key":"Dice_cost_7","Value":1},)"
             R"({"Key":"Dice_type_8","Value":1},{"Key":"Dice_property_8","Value":0},{"Key":"Dice_value_8","Value":3},)"
             R"({"Key":"Dice_curValue_8","Value":0},{"Key":"Dice_cost_8","Value":1},)"
             R"({"Key":"Continue","Value":1}],)"
             R"("FloatData":[{"Key":"Music","Value":0.5},{"Key":"Sound","Value":0.25}],)"
             R"("BoolData":[{"Key":"IsTutor","Value":)") +
         (tutorial ? "true" : "false") + "}]}";
}

TEST_F(NewRunTest, ANewRunLeavesTheSixSettingsAndTheStartingRunAndNothingElse) {
  // Both passes share one world and store, so the second also shows that a run can be replaced
  // after an earlier start.
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial run" : "plain run");
    StoreARunInProgress();
    menu.Open();
    if (tutorial) {
      // The tutorial starts straight from its button, while the plain run has to pass through the
      // hero selection and its opening time.
      menu.player.Click("Canvas/Runs/Tutorial");
    } else {
      menu.player.Click("Canvas/Runs/NewRun");
      menu.game.test.Seconds(0.6);
      menu.player.Click("Canvas/HeroSelect/Panel/StartRaid");
    }
    // Read before another frame runs, so the whole save must have been written by the click.
    EXPECT_EQ(menu.SaveText(), GoldenSave(tutorial));
    // "MaxDifficult" goes with everything else: every new run starts at the lowest difficulty.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::MaxDifficult), 0);
    // A key that is gone reads as 0, the same as one stored at 0; the comparison with the golden
    // text tells the two apart.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::PropertyOpen(3)), 0);
    EXPECT_TRUE(menu.game.test.Get("Canvas/Loading").activeSelf());
    // Lets the background load finish, so that it cannot run into the menu opened by the next
    // pass.
    menu.game.test.Frames(8);
  }
}

TEST_F(NewRunTest, AStoreThatNeverHeldALanguageGetsAnEmptyOne) {
  // A language is chosen at the first start unless one was started before (then it stays as it is).
  StoredKeys::Set(StoredKeys::FirstStart, 1);
  menu.Open();
  menu.player.Click("Canvas/Runs/Tutorial");
  // The language is carried over even when the store had none, which leaves an entry with empty
  // text instead of no entry.
  EXPECT_NE(menu.SaveText().find(R"("StringData":[{"Key":"Language","Value":""}])"), std::string::npos);
}

TEST_F(NewRunTest, TheRunSceneLoadsInTheBackgroundAfterTheKeysAreWritten) {
  menu.Open();
  menu.player.Click("Canvas/Runs/Tutorial");
  // Still the menu right after the click: the load must not switch scenes within the call.
  EXPECT_EQ(menu.activeScene(), 0);
  menu.game.test.Frames(8);
  EXPECT_EQ(menu.activeScene(), 1);
  EXPECT_NE(menu.game.test.Find("RunStandIn"), nullptr);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Continue), 1);
}

TEST_F(NewRunTest, OnlyThePlainStartFadesTheMenuMusic) {
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial run" : "plain run");
    StoreARunInProgress();
    menu.Open();
    // Confirms that the stored volume reached the source; without that, the fade figures below
    // would mean nothing.
    ASSERT_FLOAT_EQ(MusicVolume(), 0.5f);
    if (tutorial) {
      // Called directly, so that the frames counted below begin at the start of the run and not
      // somewhere inside a click.
      menu.menu().StartLevelWithTutor();
    } else {
      menu.menu().StartLevel();
    }
    // Three frames in, before the run scene takes over.
    menu.game.test.Frames(3);
    if (tutorial) {
      EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    } else {
      // Three frames of 1/60 second take 5 percent off, from 0.5 to 0.475. One frame more or less
      // shifts the volume by about 0.008, well outside the tolerance of 0.002.
      EXPECT_NEAR(MusicVolume(), 0.5f * (1 - 3.0f / 60), 0.002f);  // linear over one second
    }
    menu.game.test.Frames(8);
  }
}

TEST_F(NewRunTest, AStartButtonTakesNoSecondPressWhileTheRunStarts) {
  StoreARunInProgress();
  menu.Open();
  menu.player.Click("Canvas/Runs/Tutorial");
  const std::string afterFirst = menu.SaveText();
  // The loading cover takes the pointer; pads and keys reach the operations straight.
  EXPECT_ANY_THROW(menu.player.Click("Canvas/Runs/Tutorial"));
  // Had one of these calls been accepted, the save would change: a plain start and Continue both
  // store IsTutor as false, which the check for true below would catch.
  menu.menu().StartLevel();
  menu.menu().StartLevelWithTutor();
  menu.menu().Continue();
  EXPECT_EQ(menu.SaveText(), afterFirst);
  EXPECT_TRUE(StoredKeys::Get(StoredKeys::IsTutor));
  EXPECT_TRUE(menu.menu().isStartingRun());
  menu.game.test.Frames(8);
  EXPECT_EQ(menu.activeScene(), 1);
}

TEST_F(NewRunTest, ContinueLoadsTheStoredRunWithoutTheTutorialAndChangesNothingElse) {
  StoreARunInProgress();
  menu.Open();
  ASSERT_TRUE(menu.game.test.Get("Canvas/Runs/Continue").activeSelf());
  menu.player.Click("Canvas/Runs/Continue");
  // The run was stored with IsTutor set, so Continue itself must have cleared it; the values below
  // must read back as they were stored.
  EXPECT_FALSE(StoredKeys::Get(StoredKeys::IsTutor));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 120);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MaxDifficult), 2);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), 13);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(0)), "item_poison");
  // About two frames, short enough that the menu and its music source still exist. The volume has
  // to be unchanged, as Continue does not fade.
  menu.game.test.Seconds(0.03);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
  menu.game.test.Frames(8);
  EXPECT_EQ(menu.activeScene(), 1);
}

TEST_F(NewRunTest, ContinueAfterTheHeroSelectionOrASecondContinueDoesNothing) {
  StoreARunInProgress();
  menu.Open();
  menu.player.Click("Canvas/Runs/NewRun");
  // Opening the hero selection already blocks Continue. IsTutor staying true and the loading cover
  // staying off show that the call had no effect.
  menu.menu().Continue();
  EXPECT_TRUE(StoredKeys::Get(StoredKeys::IsTutor));
  EXPECT_FALSE(menu.game.test.Get("Canvas/Loading").activeSelf());

  // A fresh menu accepts Continue again. The stored run can be used as it is, because the refused
  // call changed nothing.
  menu.Open();
  menu.menu().Continue();
  // The first Continue cleared this key. Setting it again makes it a marker: a second Continue
  // that went through would clear it once more.
  StoredKeys::Set(StoredKeys::IsTutor, true);
  menu.menu().Continue();
  EXPECT_TRUE(StoredKeys::Get(StoredKeys::IsTutor));
}

}  // namespace
