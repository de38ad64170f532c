/*
 * Drives audio sources in a headless world and reads the outcome from a recording mixer, which
 * keeps a list of sounding voices and a journal of events. A source turns its clip, volume, loop
 * and mute settings into voices, and frame steps of 1/60 s move its play time and end one-shots.
 * The second fixture starts several looping layers as one group and checks that they share a start
 * time and stay aligned.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTweens.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"

using namespace engine;
using Kind = RecordingMixer::Kind;

namespace {

struct AudioSourceTest : ::testing::Test {
  TestWorld test;
  // The mixer belongs to the world's audio system, so the world has to be declared before this
  // reference.
  RecordingMixer& mixer = *AudioSystem::Of(test.world()).recording();
  SceneObject& player = NewObject("OneShot");
  AudioSource& source = player.AddComponent<AudioSource>();
  AudioClipPtr click = MakeClip("click", 0.5f);
};

TEST_F(AudioSourceTest, AOneShotPlaysAtItsVolumeAndEndsAfterItsLength) {
  source.SetClip(click);
  source.SetVolume(0.7f);
  source.Play();

  // Play reaches the mixer at once, with no frame needed in between.
  ASSERT_EQ(mixer.voices().size(), 1u);
  EXPECT_EQ(mixer.voices()[0].clip, "click");
  EXPECT_FLOAT_EQ(mixer.voices()[0].volume, 0.7f);
  EXPECT_FALSE(mixer.voices()[0].loop);
  EXPECT_TRUE(source.isPlaying());

  // The clip lasts 0.5 s, or 30 frames: 15 give 0.25 s, 29 still sound, and the 30th ends it.
  test.Frames(15);
  EXPECT_NEAR(source.time(), 0.25f, 1e-4);
  test.Frames(14);
  EXPECT_TRUE(source.isPlaying());
  test.Frame();
  EXPECT_FALSE(source.isPlaying());
  // The play time goes back to 0 at the end instead of resting at the clip's length.
  EXPECT_FLOAT_EQ(source.time(), 0);
  EXPECT_TRUE(mixer.voices().empty());
  EXPECT_EQ(mixer.events().back().kind, Kind::Stop);
}

// Zero volume must not skip the start, because a source that begins silent can be faded in later
// and needs its voice for that.
TEST_F(AudioSourceTest, ASilentSoundStillPlays) {
  source.SetClip(click);
  source.SetVolume(0);
  source.Play();
  EXPECT_EQ(mixer.StartCount("click"), 1);
  EXPECT_FLOAT_EQ(mixer.FindVoice("click")->volume, 0);
}

TEST_F(AudioSourceTest, ALoopKeepsPlayingAndItsTimeWraps) {
  source.SetClip(MakeClip("forest_0", 2));
  source.SetLoop(true);
  source.Play();
  test.Seconds(5);
  EXPECT_TRUE(source.isPlaying());
  // The loop is 2 s long, so after 5 s two rounds are done and 1 s of the third has passed.
  EXPECT_NEAR(source.time(), 1, 1e-3);
  EXPECT_TRUE(mixer.FindVoice("forest_0")->loop);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(mixer.FindVoice("forest_0"), nullptr);
}

TEST_F(AudioSourceTest, VolumeChangesAndFadesReachTheMixer) {
  source.SetClip(MakeClip("layer", 10));
  source.SetLoop(true);
  source.SetVolume(0);
  source.Play();
  Tweens::Volume(source, 0.8f, 1).SetEase(Ease::Linear);
  // The linear fade runs from 0 to 0.8 in 1 s, so 30 frames reach 0.4. The mixer must follow
  // during the fade, not just at its end.
  test.Frames(30);
  EXPECT_NEAR(mixer.FindVoice("layer")->volume, 0.4f, 1e-3);
  test.Frames(30);
  EXPECT_FLOAT_EQ(source.volume(), 0.8f);
  EXPECT_FLOAT_EQ(mixer.FindVoice("layer")->volume, 0.8f);

  // Volume is held within 0 to 1, so 3 becomes 1 and -1 becomes 0.
  source.SetVolume(3);
  EXPECT_FLOAT_EQ(source.volume(), 1);
  source.SetVolume(-1);
  EXPECT_FLOAT_EQ(source.volume(), 0);

  source.SetVolume(0.5f);
  // Mute sends 0 to the mixer but keeps the source's own volume, which is why unmuting needs no
  // new value. The master volume then multiplies it: 0.5 * 0.5 = 0.25.
  source.SetMute(true);
  EXPECT_FLOAT_EQ(mixer.FindVoice("layer")->volume, 0);
  source.SetMute(false);
  AudioSystem::Of(test.world()).SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(mixer.FindVoice("layer")->volume, 0.25f);
}

TEST_F(AudioSourceTest, PlayOnAnInactiveOrClipLessSourceIsLoggedAndSilent) {
  source.Play();
  EXPECT_TRUE(Log::Contains("it has no clip"));
  source.SetClip(click);
  player.SetActive(false);
  source.Play();
  EXPECT_TRUE(Log::Contains("inactive or disabled"));
  EXPECT_FALSE(source.isPlaying());
  // Neither refused call may leave a trace in the mixer, not even a start followed by a stop.
  EXPECT_TRUE(mixer.events().empty());
}

TEST_F(AudioSourceTest, HidingTheObjectANewClipOrPlayAgainStopsTheOldSound) {
  source.SetClip(MakeClip("theme", 10));
  source.Play();
  // Swapping the clip stops the sound and doesn't start the new one; that takes another Play.
  source.SetClip(MakeClip("other", 10));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(mixer.voices().empty());

  source.Play();
  source.Play();  // restarts
  EXPECT_EQ(mixer.StartCount("other"), 2);
  // Two starts but one voice: the second Play ended the first voice instead of layering over it.
  EXPECT_EQ(mixer.voices().size(), 1u);

  player.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(mixer.voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheObjectIsShown) {
  SceneObject& ambient = NewObject("Ambient");
  // Hidden first, so that the clip and the flag are in place before the source wakes.
  ambient.SetActive(false);
  auto& birds = ambient.AddComponent<AudioSource>();
  birds.SetClip(MakeClip("birds", 4));
  birds.playOnAwake = true;
  ambient.SetActive(true);
  EXPECT_TRUE(birds.isPlaying());
  ambient.SetActive(false);
  ambient.SetActive(true);
  EXPECT_EQ(mixer.StartCount("birds"), 2);
}

TEST_F(AudioSourceTest, TimeRunsOnRealTimeNotTheGamesTimeScale) {
  source.SetClip(MakeClip("long", 10));
  source.Play();
  // With the scale at 0 game time stands still, yet 30 frames must still move the sound on by 0.5
  // s.
  Time::SetTimeScale(0);
  test.Frames(30);
  EXPECT_NEAR(source.time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, AScheduledStartWaitsForItsMixerTime) {
  source.SetClip(MakeClip("drum", 1));
  // The start is a moment on the audio system's own clock, not a delay, so the 0.5 s is added to
  // the current reading.
  const double at = AudioSystem::Of(test.world()).Clock() + 0.5;
  source.PlayScheduled(at);
  // A source waiting for its start already counts as playing, while its play time stays at 0.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(mixer.FindVoice("drum")->startAt, at, 1e-9);
  test.Frames(15);
  EXPECT_FLOAT_EQ(source.time(), 0);
  // 45 frames have now passed, 0.75 s in all. Less the 0.5 s of waiting, that leaves 0.25 s of
  // sound.
  test.Frames(30);
  EXPECT_NEAR(source.time(), 0.25f, 1e-4);
}

// Builds four looping 8 s layers of which the first alone is audible. The pointers are borrowed:
// the components live in the world's objects.
struct LayersTest : ::testing::Test {
  TestWorld test;
  RecordingMixer& mixer = *AudioSystem::Of(test.world()).recording();
  std::vector<AudioSource*> layers;

  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      auto& layer = NewObject("Layer" + std::to_string(i)).AddComponent<AudioSource>();
      layer.SetClip(MakeClip("forest_" + std::to_string(i), 8));
      layer.SetLoop(true);
      layer.SetVolume(i == 0 ? 1 : 0);
      layers.push_back(&layer);
    }
  }
};

TEST_F(LayersTest, LoopingLayersStartInStepAndStayInStep) {
  // Moves the clock off its starting point, so the layers have to agree on a start time in a
  // running world.
  test.Frames(7);
  AudioSource::PlayInSync(layers);

  ASSERT_EQ(mixer.voices().size(), 4u);
  const auto& first = mixer.voices()[0];
  for (const auto& voice : mixer.voices()) {
    EXPECT_EQ(voice.group, first.group);
    EXPECT_DOUBLE_EQ(voice.startAt, first.startAt);
    EXPECT_TRUE(voice.loop);
  }
  EXPECT_FLOAT_EQ(mixer.FindVoice("forest_0")->volume, 1);
  EXPECT_FLOAT_EQ(mixer.FindVoice("forest_3")->volume, 0);

  // 9.5 s goes past the 8 s loop point, so the layers must also agree after wrapping, at 9.5 - 8 =
  // 1.5 s.
  test.Seconds(9.5);
  for (AudioSource* layer : layers) EXPECT_FLOAT_EQ(layer->time(), layers[0]->time());
  EXPECT_NEAR(layers[0]->time(), 1.5f, 1e-3);
}

TEST_F(LayersTest, ALayerThatCannotPlayIsLeftOutAndTheOthersStillStartTogether) {
  layers[2]->gameObject().SetActive(false);
  AudioSource::PlayInSync({layers[0], layers[1], layers[2], layers[3]});
  EXPECT_EQ(mixer.voices().size(), 3u);
  EXPECT_TRUE(Log::Contains("Layer2"));
  // With three starts the first and third events are the first and last layer, so the gap left by
  // the hidden one doesn't split the group.
  EXPECT_EQ(mixer.events()[0].group, mixer.events()[2].group);
}

}  // namespace
