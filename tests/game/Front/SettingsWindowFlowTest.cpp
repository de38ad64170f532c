/*
 * Plays one visit to the settings window with a simulated pointer: open it, set both sliders,
 * choose a language, close it, then open it again and follow the store link. The steps share one
 * scene and depend on their order, since each click needs the window state left by the one before.
 * Stored keys, audio volumes and label texts are compared after the steps that change them.
 */
#include <gtest/gtest.h>

#include "FrontFixture.h"
#include "engine/backend/headless/TestPlayer.h"

namespace front_test {
namespace {

TEST(SettingsWindowFlow, ThePlayerSetsTheVolumesAndTheLanguageWithThePointer) {
  SettingsScene scene(Options().Flow());
  engine::TestPlayer player(scene.game.test);
  scene.Start();
  EXPECT_FALSE(scene.window->gameObject().activeSelf());

  player.Click("Canvas/Screen/Open");
  scene.game.test.Seconds(0.3);
  ASSERT_TRUE(scene.window->isOpen());

  // A click lands on a pixel, so the resulting volume is compared with a tolerance of 0.02 around
  // one half.
  player.Click(SettingsScene::Content("MusicSlider"));  // the middle of the track
  EXPECT_NEAR(StoredKeys::Get(StoredKeys::Music), 0.5f, 0.02f);
  EXPECT_NEAR(scene.music->volume(), 0.5f, 0.02f);
  player.MoveTo(SettingsScene::Content("SoundSlider"));
  player.Press();
  // Dragging beyond the end holds the slider at its minimum, so exactly 0 can be expected here.
  player.MoveTo(player.position() - engine::Vector2{400, 0});  // past the track's left end
  player.Release();
  EXPECT_FLOAT_EQ(StoredKeys::Get(StoredKeys::Sound), 0.0f);
  EXPECT_FLOAT_EQ(scene.ambient->volume(), 0.0f);

  player.Click(SettingsScene::Content("Languages"));
  player.Click("Canvas/Dropdown List/Item 10: Polski");
  EXPECT_EQ(scene.settings->languages->captionText->text, "Polski");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "English");  // stored only as the window closes

  player.Click(SettingsScene::Content("Close"));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "Polish");
  // Both titles are read before time advances: the new language reaches the window and the screen
  // behind it during the click on Close, not after the closing animation.
  EXPECT_EQ(scene.Label(SettingsScene::Content("Title")).text, "Ustawienia");
  EXPECT_EQ(scene.screenLabel->text, "Ustawienia");
  scene.game.test.Seconds(0.3);
  EXPECT_FALSE(scene.window->gameObject().activeSelf());

  player.Click("Canvas/Screen/Open");
  scene.game.test.Seconds(0.3);
  player.Click(SettingsScene::Content("StorePage"));
  auto* platform = engine::PlatformService::Of(scene.game.test.world()).headless();
  // Asserted before indexing, so that a link which did not open ends the test instead of reading
  // past the end of the list.
  ASSERT_EQ(platform->openedUrls().size(), 1u);
  EXPECT_EQ(platform->openedUrls()[0], kStoreLink);
}

}  // namespace
}  // namespace front_test
