// Leaving the run for the menu: after the run's end the run's keys are reset, Exit stores nothing; the
// settings window and the map looked at over a level open and close.
#include "MapSceneSupport.h"

#include <fstream>
#include <sstream>

#include "engine/store/SaveStore.h"

namespace map_test {
namespace {

// Read in binary, so that not even line ends are converted before two states are compared. A file
// that cannot be opened gives an empty string.
std::string StoreFileBytes() {
  std::ifstream in(engine::SaveStore::FilePath(), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A scene with a single object stands in for the menu under index 0. It has to be registered
// before the button is clicked, because leaving the run loads that index.
void RegisterMenu(RunFlow& run) {
  run.game.test.world().RegisterScene(0, "Menu", [](engine::Scene&) { engine::NewObject("Menu"); });
}

TEST(RunEnd, TheMenuButtonOfTheWonRunResetsTheRunsKeysOnly) {
  RunFlow run;
  RegisterMenu(run);
  // These values are set before the reload, which writes only the keys in MapKeys. They are not
  // zero, so a reset can be told from a key never written.
  StoredKeys::Set(StoredKeys::FirstStart, 1);
  StoredKeys::Set(StoredKeys::HeroType, 1);
  StoredKeys::Set(StoredKeys::BattleEasy, 4);
  StoredKeys::Set(StoredKeys::BattleHard, 2);
  StoredKeys::Set(StoredKeys::Gold, 77);
  StoredKeys::Set(StoredKeys::SkillCount, 2);
  StoredKeys::Set(StoredKeys::Skill(0), 5);
  // Skill 30 lies far beyond the stored count of 2. The check below therefore runs to
  // kTypeRelicCount and not to SkillCount.
  StoredKeys::Set(StoredKeys::Skill(30), 9);
  StoredKeys::Set(StoredKeys::MaxDifficult, 1);
  // The boss is the last node, so its index is the size less one. Standing there with three bosses
  // beaten makes the run won, and the end window offers the menu button.
  const int last = static_cast<int>(run.controller->eventsMap_3.size()) - 1;
  Reload(run, {.mapLevel = 2, .map = 1, .position = last, .pending = last, .bossDeath = 3, .heroLevel = 5});
  run.player.Click("WindowCanvas/EndWindow/Panel/MainMenu");
  for (const StoredKeys::IntKey& key :
       {StoredKeys::FirstStart, StoredKeys::MapLevel, StoredKeys::Map, StoredKeys::MapPosHero,
        StoredKeys::HeroLevel, StoredKeys::HeroType, StoredKeys::BossDeath, StoredKeys::BattleEasy,
        StoredKeys::BattleHard, StoredKeys::Continue}) {
    EXPECT_EQ(StoredKeys::Get(key), 0) << key.name;
  }
  for (int i = 0; i < kTypeRelicCount; ++i) EXPECT_EQ(StoredKeys::Get(StoredKeys::Skill(i)), 0) << i;
  EXPECT_EQ(StoredKeys::Get(StoredKeys::SkillCount), 2);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 77);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MaxDifficult), 1) << "the unlocked difficulty is kept";
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHeroTemp), last) << "the other map keys are left";
  // The scene is not expected to change within the click; two frames are given before the active
  // index is read.
  run.game.test.Frames(2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 0);
}

TEST(RunEnd, ExitLeavesForTheMenuWritingNothing) {
  RunFlow run;
  RegisterMenu(run);
  Reload(run, {.map = 1, .position = 6, .pending = 6});
  // Taken after the reload, so that what loading the run itself writes is not blamed on Exit.
  const std::string before = StoreFileBytes();
  run.player.Click("MapCanvas/Screen/TopBar/Exit");
  run.game.test.Frames(2);
  EXPECT_EQ(StoreFileBytes(), before);
  EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 0);
}

TEST(RunEnd, TheSettingsWindowAndTheMapOverlayOpenAndClose) {
  RunFlow run;
  Reload(run, {.map = 1, .position = 6, .pending = 6});
  MovingDice& c = *run.controller;
  c.OpenSetting();
  EXPECT_TRUE(c.windowSetting->activeSelf());
  run.game.test.Seconds(0.3);  // the window's opening animation
  run.player.Click("WindowCanvas/SettingsWindow/Panel/Content/Close");
  run.game.test.Seconds(0.3);  // the window's closing animation
  EXPECT_FALSE(c.windowSetting->activeSelf());
  c.OpenMap();
  EXPECT_TRUE(c.closeMapButton->activeSelf());
  // An alpha of 0 leaves the loading picture fully transparent, so it does not cover the map just
  // opened.
  EXPECT_EQ(c.loadStart->color.a, 0);
  c.CloseMap();
  // The overlay closes at once and is checked without a frame in between, unlike the settings
  // window, which needs its animation.
  EXPECT_FALSE(c.canvasMap->gameObject().activeSelf());
}

}  // namespace
}  // namespace map_test
