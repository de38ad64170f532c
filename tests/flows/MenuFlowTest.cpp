// The way into a run by pointer input alone: the menu of a first launch, a new run from the hero
// selection, and the run scene taking over with the new run in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../game/GameTestSupport.h"
#include "Scenes/GameScenes.h"
#include "Scenes/MenuScene.h"
#include "Scripts/Help/StoredKeys.h"
#include "SoundListSupport.h"
#include "engine/backend/headless/TestPlayer.h"
#include "engine/l10n/Localization.h"

namespace flow_test {
namespace {

using namespace engine;

TEST(MenuFlow, ANewRunChosenByPointerLoadsTheRunSceneWithTheStartingRun) {
  GameTestWorld game{TestWorldOptions::Flow()};
  TestPlayer player{game.test};
  Localization::Reset();
  Localization::LoadFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
  LoadSoundListClips(game.test.world());
  RegisterGameScenes(game.test.world());

  game.test.LoadScene(0);
  game.test.Frame();
  EXPECT_FALSE(game.test.Get("Canvas/Runs/Continue").activeSelf());
  player.Click("Canvas/Runs/NewRun");
  game.test.Seconds(0.6);
  player.Click("Canvas/HeroSelect/Panel/StartRaid");
  game.test.Frames(8);

  EXPECT_EQ(game.test.world().activeScene().buildIndex(), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Continue), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::FirstStart), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), 9);
  EXPECT_FALSE(StoredKeys::Get(StoredKeys::IsTutor));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::FirstGame), 1);
  Localization::Reset();
}

}  // namespace
}  // namespace flow_test
