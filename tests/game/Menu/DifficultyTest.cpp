/*
 * Plays the difficulty selector of the hero selection in the built menu scene and reads the
 * outcome back from scene objects, the menu's difficultIndex and the store. Each fixture test
 * begins with OpenHeroSelection, because the unlocked maximum has to be in the store before the
 * menu loads. After that, steps are taken by clicking arrows, or by calling the menu directly
 * where an arrow is hidden. The last test leaves the scene out and uses a bare SelectHero.
 */
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "Scripts/Help/StoredKeys.h"

using namespace engine;

namespace {

struct DifficultyTest : ::testing::Test {
  MenuWorld menu;

  // Ends with the hero selection open; the 0.6 seconds give the panel time to come up before a
  // test reads or clicks it.
  void OpenHeroSelection(int maxDifficult) {
    StoredKeys::Set(StoredKeys::MaxDifficult, maxDifficult);
    menu.Open();
    menu.player.Click("Canvas/Runs/NewRun");
    menu.game.test.Seconds(0.6);
  }
  SceneObject& Part(const std::string& name) {
    const std::string selector = "Canvas/HeroSelect/Panel/Difficult";
    // An empty name means the selector itself, so no trailing slash may be added to the path.
    return menu.game.test.Get(name.empty() ? selector : selector + "/" + name);
  }
  // Looks at the whole parent chain, so an arrow inside a hidden selector counts as hidden, while
  // ShownStep reads a step's own flag.
  bool Shown(const std::string& name) { return Part(name).activeInHierarchy(); }
  bool CanStart() {
    return menu.game.test.Get("Canvas/HeroSelect/Panel/StartRaid").GetComponent<ui::Button>()->interactable();
  }
  // The steps shown: exactly one.
  int ShownStep() {
    // Stays -1 when no step is active, which then fails the caller's comparison with an index.
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
      if (Part("Steps/Difficulty_" + std::to_string(i)).activeSelf()) {
        EXPECT_EQ(shown, -1) << "two steps shown";
        shown = i;
      }
    }
    return shown;
  }
};

TEST_F(DifficultyTest, WithNothingUnlockedTheSelectorStaysHidden) {
  OpenHeroSelection(0);
  EXPECT_FALSE(Part("").activeSelf());
  EXPECT_TRUE(CanStart());
}

TEST_F(DifficultyTest, TheArrowsStepThroughTheListAndOnlyUnlockedStepsCanStart) {
  OpenHeroSelection(1);
  ASSERT_TRUE(Part("").activeSelf());
  EXPECT_FALSE(Shown("Less"));
  EXPECT_TRUE(Shown("More"));
  EXPECT_EQ(ShownStep(), 0);

  struct Step {
    const char* arrow;
    int index;
    bool canStart;
    bool less;
    bool more;
  };
  // With a maximum of 1, steps 0 and 1 can start; 2 and 3 can be looked at but block the start
  // button. Going back from 2 to 1 shows that the button recovers, and at 3, the last step, the
  // More arrow disappears.
  for (Step step : {Step{"More", 1, true, true, true}, Step{"More", 2, false, true, true},
                    Step{"Less", 1, true, true, true}, Step{"More", 2, false, true, true},
                    Step{"More", 3, false, true, false}}) {
    SCOPED_TRACE(step.index);
    menu.player.Click("Canvas/HeroSelect/Panel/Difficult/" + std::string(step.arrow));
    EXPECT_EQ(menu.menu().difficultIndex, step.index);
    EXPECT_EQ(ShownStep(), step.index);
    EXPECT_EQ(CanStart(), step.canStart);
    EXPECT_EQ(Shown("Less"), step.less);
    EXPECT_EQ(Shown("More"), step.more);
  }
}

TEST_F(DifficultyTest, TheArrowsDoNothingAtTheEnds) {
  OpenHeroSelection(3);
  // Called directly because the Less arrow is hidden at step 0 and cannot be clicked.
  menu.menu().LessDifficult();
  EXPECT_EQ(menu.menu().difficultIndex, 0);
  EXPECT_EQ(ShownStep(), 0);
  EXPECT_FALSE(Shown("Less"));
  for (int i = 0; i < 3; ++i) menu.player.Click("Canvas/HeroSelect/Panel/Difficult/More");
  menu.menu().MoreDifficult();
  EXPECT_EQ(menu.menu().difficultIndex, 3);
  EXPECT_EQ(ShownStep(), 3);
  EXPECT_FALSE(Shown("More"));
  EXPECT_TRUE(CanStart());
}

TEST_F(DifficultyTest, TheChosenStepIsStoredNowhere) {
  OpenHeroSelection(2);
  menu.player.Click("Canvas/HeroSelect/Panel/Difficult/More");
  menu.player.Click("Canvas/HeroSelect/Panel/StartRaid");
  // The stored 2 is wiped by the new run, and the chosen step 1 must not turn up under another key
  // containing "Difficult".
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MaxDifficult), 0);
  EXPECT_EQ(menu.SaveText().find("Difficult"), std::string::npos);
  menu.game.test.Frames(8);
}

TEST(SelectHeroAlone, AnEmptyDifficultyListTakesNoStep) {
  GameTestWorld game;
  SelectHero* menu = nullptr;
  game.Build([&](Scene&) { menu = &NewObject("Menu").AddComponent<SelectHero>(); });
  menu->MoreDifficult();
  menu->LessDifficult();
  EXPECT_EQ(menu->difficultIndex, 0);
}

}  // namespace
