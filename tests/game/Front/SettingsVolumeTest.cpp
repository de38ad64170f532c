/*
 * Checks how the music and sound volumes travel between the stored keys, the two sliders and the
 * audio sources. Some tests store values before the scene starts and read the sources afterwards;
 * others move a slider and read both the key and the source. In the menu the music takes a new
 * volume at once, while in the run it fades towards it.
 */
#include <gtest/gtest.h>

#include "FrontFixture.h"

namespace front_test {
namespace {

// Marks the first launch as already done, because a first launch stores 1.0 for both volumes. It
// has to run before the scene starts, which is why the tests call it from Options().Before.
void StoredVolumes(float music, float sound) {
  StoredKeys::Set(StoredKeys::FirstGame, 1);
  StoredKeys::Set(StoredKeys::Music, music);
  StoredKeys::Set(StoredKeys::Sound, sound);
}

TEST(SettingsVolume, AFirstLaunchStoresFullVolumes) {
  SettingsScene scene;
  scene.Start();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::FirstGame), 1);
  EXPECT_FLOAT_EQ(StoredKeys::Get(StoredKeys::Music), 1.0f);
  EXPECT_FLOAT_EQ(StoredKeys::Get(StoredKeys::Sound), 1.0f);
  EXPECT_FLOAT_EQ(scene.settings->musicSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(scene.settings->soundSlider->value(), 1.0f);
}

// A slider set to the value it already shows raises no change; the stored volumes apply all the same.
TEST(SettingsVolume, StoredVolumesApplyAsTheSceneStarts) {
  struct Case {
    float music;
    float sound;
  };
  for (Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.6f}, Case{1.0f, 1.0f}}) {
    SCOPED_TRACE(c.music);
    SettingsScene scene(Options().Before([c] { StoredVolumes(c.music, c.sound); }));
    scene.Start();
    EXPECT_FLOAT_EQ(scene.music->volume(), c.music);
    EXPECT_FLOAT_EQ(scene.ambient->volume(), c.sound);
  }
}

// Both ends are covered in one start: 7.5 is applied as 1.0 and -2.0 as 0.0.
TEST(SettingsVolume, AStoredVolumeOutsideTheRangeIsKeptWithinIt) {
  SettingsScene scene(Options().Before([] { StoredVolumes(7.5f, -2.0f); }));
  scene.Start();
  EXPECT_FLOAT_EQ(scene.music->volume(), 1.0f);
  EXPECT_FLOAT_EQ(scene.ambient->volume(), 0.0f);
}

TEST(SettingsVolume, TheSoundSliderStoresAndSetsTheAmbientSources) {
  SettingsScene scene;
  scene.Start();
  scene.settings->soundSlider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(StoredKeys::Get(StoredKeys::Sound), 0.3f);
  EXPECT_FLOAT_EQ(scene.ambient->volume(), 0.3f);
}

TEST(SettingsVolume, InTheMenuTheMusicFollowsAtOnce) {
  SettingsScene scene;
  scene.Start();
  scene.settings->musicSlider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(StoredKeys::Get(StoredKeys::Music), 0.4f);
  EXPECT_FLOAT_EQ(scene.music->volume(), 0.4f);
}

TEST(SettingsVolume, InTheRunTheMusicLayersFadeOverASecond) {
  SettingsScene scene(Options().Run().Before([] {
    StoredVolumes(1.0f, 1.0f);
    StoredKeys::Set(StoredKeys::MapLevelBackground, 0);  // one layer plays
  }));
  scene.Start();
  // Gives the fade that begins with the scene time to end. The assertion below fixes the start of
  // the next fade at 1.0, without which the checks half-way would mean nothing.
  scene.game.test.Seconds(1.1);
  ASSERT_FLOAT_EQ(scene.music->volume(), 1.0f);
  scene.settings->musicSlider->SetValue(0.2f);
  EXPECT_FLOAT_EQ(StoredKeys::Get(StoredKeys::Music), 0.2f);
  // Half-way through, the volume must lie strictly between the old 1.0 and the new 0.2; the
  // further 0.55 seconds bring the total to 1.05, just past the one-second fade.
  scene.game.test.Seconds(0.5);
  EXPECT_GT(scene.music->volume(), 0.2f);
  EXPECT_LT(scene.music->volume(), 1.0f);
  scene.game.test.Seconds(0.55);
  EXPECT_FLOAT_EQ(scene.music->volume(), 0.2f);
}

}  // namespace
}  // namespace front_test
