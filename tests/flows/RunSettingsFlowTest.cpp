// The run scene's settings window by pointer: opened from the battle screen and the map, closed with its own
// button; a language chosen there translates the run's screens; the hand is scored again only while the
// fight waits for the player.
#include "RunSceneFlow.h"

#include "Scripts/Poker/CardResult.h"
#include "Scripts/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace run_flow {
namespace {

constexpr const char* kWindow = "WindowCanvas/SettingsWindow";
constexpr const char* kClose = "WindowCanvas/SettingsWindow/Panel/Content/Close";
constexpr const char* kBattleButton = "BattleCanvas/Screen/TopBar/Settings";

bool Shown(RunFlow& run, const std::string& path) {
  return run.Get(path).activeInHierarchy();
}

std::string TextOf(RunFlow& run, const std::string& path) {
  return run.Get(path).GetComponent<engine::ui::Text>()->text;
}

TEST(RunSettingsFlow, TheBattleScreensButtonOpensTheWindowAgainAfterEachClose) {
  RunFlow run;
  run.EnterFight();
  ASSERT_EQ(run.controller->windowSetting.get(), &run.Get(kWindow));
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    run.player.Click(kBattleButton);
    run.Seconds(0.3);
    ASSERT_TRUE(Shown(run, kWindow));
    // The window keeps the board from the pointer while it is open.
    EXPECT_THROW(run.player.Click(RunFlow::SlotDie(0)), std::exception);
    run.player.Click(kClose);
    run.Seconds(0.4);
    EXPECT_FALSE(Shown(run, kWindow));
    EXPECT_TRUE(run.WaitForPlay(2)) << "the rescoring gives play back";
  }
}

TEST(RunSettingsFlow, TheMapsButtonOpensTheSameWindow) {
  RunFlow run;
  run.Seconds(1.2);
  ASSERT_TRUE(run.controller->canvasMap->gameObject().activeInHierarchy());
  run.player.Click("MapCanvas/Screen/TopBar/Settings");
  run.Seconds(0.3);
  EXPECT_TRUE(Shown(run, kWindow));
  run.player.Click(kClose);
  run.Seconds(0.4);
  EXPECT_FALSE(Shown(run, kWindow));
  EXPECT_EQ(run.controller->fightPhase, Phase::notFight) << "closing outside a fight opens nothing";
}

TEST(RunSettingsFlow, PolishChosenInTheRunTranslatesItsScreensAndTheHand) {
  RunFlow run;
  run.EnterFight();
  run.DragToCell(0, 0, 0);
  const std::string englishHand = run.controller->cardResult->textResult->text;
  EXPECT_EQ(TextOf(run, std::string(RunFlow::kPlay) + "/Label"), "Play");

  run.player.Click(kBattleButton);
  run.Seconds(0.3);
  run.Get(kWindow).GetComponentInChildren<engine::ui::Dropdown>(true)->SetValue(10);
  run.player.Click(kClose);
  run.Seconds(0.4);
  ASSERT_TRUE(run.WaitForPlay(2));

  EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "Polish");
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "Polish");
  const std::string polishPlay = engine::Localization::Get("Play");
  ASSERT_NE(polishPlay, "Play");
  EXPECT_EQ(TextOf(run, std::string(RunFlow::kPlay) + "/Label"), polishPlay);
  EXPECT_EQ(TextOf(run, "BattleCanvas/Screen/Bag/Title"), engine::Localization::Get("Bag"));
  EXPECT_NE(run.controller->cardResult->textResult->text, englishHand);
}

TEST(RunSettingsFlow, ClosingDuringARoundLeavesPlayClosed) {
  RunFlow run;
  run.EnterFight();
  run.DragToCell(0, 0, 0);
  run.Play();
  run.Frame();
  ASSERT_EQ(run.controller->fightPhase, Phase::round);
  run.player.Click(kBattleButton);
  run.Seconds(0.3);
  run.player.Click(kClose);
  EXPECT_NE(run.controller->fightPhase, Phase::evaluating);
  EXPECT_FALSE(run.controller->canPlay());
}

TEST(RunSettingsFlow, TheWindowListsOnlyPlainLabelsAndTheAmbience) {
  RunFlow run;
  Settings& settings = *run.Get("Settings").GetComponent<Settings>();
  EXPECT_EQ(settings.cardResult.get(), run.controller->cardResult.get());
  EXPECT_EQ(settings.embientSounds.size(), run.controller->ambientSounds.size());
  ASSERT_GT(settings.mustReset.size(), 10u);
  // The window's own content, then labels: leaves, whose hiding ends no routine.
  EXPECT_EQ(settings.mustReset.front()->name, "Content");
  for (size_t i = 1; i < settings.mustReset.size(); ++i) {
    ASSERT_TRUE(settings.mustReset[i]);
    EXPECT_EQ(settings.mustReset[i]->transform().childCount(), 0) << settings.mustReset[i]->Path();
    EXPECT_NE(settings.mustReset[i]->GetComponent<engine::ui::Text>(), nullptr);
  }
  // The tutorial's typed lines keep their routines: they are not listed.
  for (const auto& object : settings.mustReset) EXPECT_EQ(object->name.rfind("Step ", 0), std::string::npos);
}

}  // namespace
}  // namespace run_flow
