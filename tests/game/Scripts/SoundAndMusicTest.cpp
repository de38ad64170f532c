/*
 * Plays sounds and music into a recording mixer and reads back which voices started, how loud and
 * in which group. Sounds go through a pooled player object that is switched off again when the
 * clip ends. Music runs as four layers at once: the stored map level picks the playlist, the
 * stored background decides how many layers are heard, and the stored volume sets how loud. The
 * settings are read from StoredKeys, so a test stores them before it makes the call.
 */
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MusicManager.h"
#include "Scripts/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

struct SoundTest : ::testing::Test {
  GameTestWorld game;
  // A player needs both components: the source plays the clip, and the timer ends the player's
  // use.
  PrefabHandle player = std::make_shared<Prefab>(Prefab{"OneShot", [](SceneObject& object) {
                                                          object.AddComponent<AudioSource>();
                                                          object.AddComponent<DestroyAfterTime>();
                                                        }});
  SoundManager* sounds = nullptr;

  void SetUp() override {
    game.Build([this](Scene&) {
      auto& pool = NewObject("Pool").AddComponent<ObjectPool>();
      ObjectPool::ObjectCache cache;
      // The pool's entry and the manager's template are the same prefab, so the players come from
      // caches[0], where the tests look for them.
      cache.prefab = player;
      cache.cacheSize = 2;
      pool.caches = {cache};
      sounds = &NewObject("Sounds").AddComponent<SoundManager>();
      sounds->audioTemplate = player;
    });
  }
  // Returns a reference into the world's audio system, so it is good only as long as the fixture's
  // world.
  RecordingMixer& mixer() { return *AudioSystem::Of(game.test.world()).recording(); }
};

TEST_F(SoundTest, InstSoundPlaysOnAPooledPlayerAtTheStoredVolumeAndGivesItBack) {
  StoredKeys::Set(StoredKeys::Sound, 0.5f);
  sounds->InstSound(MakeClip("coin", 0.25f));
  const auto* voice = mixer().FindVoice("coin");
  ASSERT_NE(voice, nullptr);
  EXPECT_FLOAT_EQ(voice->volume, 0.5f);
  // The pool's first object is expected to be the player in use, so this test must play just one
  // sound.
  auto* pooled = ObjectPool::current->caches[0].pooled[0].get();
  EXPECT_TRUE(pooled->activeSelf());
  // Exactly the clip's length. The player is then inactive but still there, which is what lets the
  // pool hand it out again.
  game.test.Seconds(0.25);
  EXPECT_FALSE(pooled->activeSelf());
}

// An unset volume counts as 0, not as full. The voice still starts, so silence here differs from
// not playing at all.
TEST_F(SoundTest, WithTheSoundVolumeNeverSetSoundsPlaySilently) {
  sounds->InstSound(MakeClip("click", 0.1f));
  ASSERT_NE(mixer().FindVoice("click"), nullptr);
  EXPECT_FLOAT_EQ(mixer().FindVoice("click")->volume, 0.0f);
}

TEST_F(SoundTest, AMissingClipPlaysNothing) {
  sounds->InstSound(nullptr);
  EXPECT_TRUE(mixer().voices().empty());
  // The log line tells a missing clip apart from a call that did nothing at all.
  EXPECT_TRUE(Log::Contains("without a clip"));
}

TEST_F(SoundTest, WithoutAnAudioTemplateNothingPlaysAndNothingIsSpawned) {
  sounds->audioTemplate = nullptr;
  sounds->InstSound(MakeClip("coin", 0.25f));
  EXPECT_TRUE(mixer().voices().empty());
  EXPECT_TRUE(Log::Contains("no audio template; 'coin' does not play"));
  // A slot may be empty or hold an inactive object; both mean that no player was taken.
  for (const auto& pooled : ObjectPool::current->caches[0].pooled)
    EXPECT_FALSE(pooled && pooled->activeSelf());
}

TEST(MusicLayerTable, BackgroundsBringUpTheirLayers) {
  // Backgrounds 0 to 2 share one layer, and 3, 4 and 5 add one each up to all four. The last two
  // rows lie just outside the range and give no layers.
  const std::vector<std::pair<int, int>> table = {{0, 1}, {1, 1}, {2, 1}, {3, 2},
                                                  {4, 3}, {5, 4}, {6, 0}, {-1, 0}};
  for (auto [background, layers] : table)
    EXPECT_EQ(MusicManager::LayersForBackground(background), layers) << background;
}

// Holds the manager with four looping sources, kept in layers by index. Each clip is named after
// its playlist and layer, so a name such as "village2" proves both choices at once.
struct MusicTest : ::testing::Test {
  GameTestWorld game;
  MusicManager* music = nullptr;
  std::vector<AudioSource*> layers;

  void SetUp() override {
    game.Build([this](Scene&) {
      music = &NewObject("Music").AddComponent<MusicManager>();
      for (int i = 0; i < 4; ++i) {
        auto& source =
            NewObject("Layer" + std::to_string(i), &music->transform()).AddComponent<AudioSource>();
        source.SetLoop(true);
        // The layers start silent, so any volume seen later was brought up by the manager.
        source.SetVolume(0);
        music->audioSources.emplace_back(&source);
        layers.push_back(&source);
      }
      for (int i = 0; i < 4; ++i) {
        music->mainMusic_1.push_back(MakeClip("forest" + std::to_string(i), 16));
        music->mainMusic_2.push_back(MakeClip("village" + std::to_string(i), 10));
        music->mainMusic_3.push_back(MakeClip("swamp" + std::to_string(i), 11));
      }
    });
    // The volume every test starts from; a test that needs another one stores it over this.
    StoredKeys::Set(StoredKeys::Music, 0.8f);
  }
  std::vector<float> Volumes() const {
    std::vector<float> volumes;
    // The tests compare these floats exactly, so a finished fade has to land on its target and not
    // just near it.
    for (auto* layer : layers) volumes.push_back(layer->volume());
    return volumes;
  }
};

TEST_F(MusicTest, SelectLevelMusicStartsEveryLayerOfTheStoredLevelInStep) {
  // Map level 1 picks mainMusic_2, the "village" clips, and background 3 brings up two layers.
  StoredKeys::Set(StoredKeys::MapLevel, 1);
  StoredKeys::Set(StoredKeys::MapLevelBackground, 3);
  music->SelectLevelMusic();
  auto& mixer = *AudioSystem::Of(game.test.world()).recording();
  // All four voices start, the two silent ones too. Sharing one group keeps them in step, so a
  // layer that is brought up later fits the music already running.
  ASSERT_EQ(mixer.voices().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(mixer.voices()[i].clip, "village" + std::to_string(i));
    EXPECT_EQ(mixer.voices()[i].group, mixer.voices()[0].group);
  }
  // A fade takes one second, so the volumes are final here.
  game.test.Seconds(1);
  EXPECT_EQ(Volumes(), (std::vector<float>{0.8f, 0.8f, 0, 0}));
}

TEST_F(MusicTest, FromBackgroundFiveToOneOnlyLayerZeroFades) {
  // Background 5 brings all four layers to 0.8. The step to background 1 then moves only layer 0,
  // to the new volume of 0.3, while layers 1 to 3 keep their 0.8.
  StoredKeys::Set(StoredKeys::MapLevelBackground, 5);
  music->SelectLevelMusic();
  game.test.Seconds(1);
  StoredKeys::Set(StoredKeys::Music, 0.3f);
  StoredKeys::Set(StoredKeys::MapLevelBackground, 1);
  // Applies the volumes alone, without choosing a playlist again.
  music->ApplyLayerVolumes();
  game.test.Seconds(0.5);
  EXPECT_GT(layers[0]->volume(), 0.3f);  // still on its way over the second
  game.test.Seconds(0.5);
  EXPECT_EQ(Volumes(), (std::vector<float>{0.3f, 0.8f, 0.8f, 0.8f}));
}

TEST_F(MusicTest, BackgroundSixBringsNoLayerUp) {
  StoredKeys::Set(StoredKeys::MapLevelBackground, 6);
  music->SelectLevelMusic();
  game.test.Seconds(1);
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(MusicTest, AMapLevelOutsideTheThreeGivesNoMusicAndALogLine) {
  StoredKeys::Set(StoredKeys::MapLevel, 7);
  music->SelectLevelMusic();
  EXPECT_TRUE(AudioSystem::Of(game.test.world()).recording()->voices().empty());
  EXPECT_TRUE(Log::Contains("MapLevel 7 has no music"));
}

TEST_F(MusicTest, AMapLevelOutsideTheThreeKeepsThePlaylistThatWasPlaying) {
  StoredKeys::Set(StoredKeys::MapLevel, 2);
  music->SelectLevelMusic();
  ASSERT_EQ(music->currentPlaylist, music->mainMusic_3);
  // The values just below and just above the valid levels 0 to 2.
  for (int level : {-1, 3}) {
    StoredKeys::Set(StoredKeys::MapLevel, level);
    music->SelectLevelMusic();
    EXPECT_TRUE(Log::Contains("MapLevel " + std::to_string(level) + " has no music"));
    EXPECT_EQ(music->currentPlaylist, music->mainMusic_3) << level;
    // Checks each source too, because the playlist could stay the same while the layers had been
    // stopped or given other clips.
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(layers[i]->clip()) << i;
      EXPECT_EQ(layers[i]->clip()->name, "swamp" + std::to_string(i));
      EXPECT_TRUE(layers[i]->isPlaying());
    }
  }
  // An unknown level must be turned away before any clips are handed out; going on with an empty
  // list would log a missing clip for each layer.
  EXPECT_FALSE(Log::Contains("no music clip for layer"));
}

TEST_F(MusicTest, ALayerWithoutAClipIsSkippedAndTheOthersStartInStep) {
  StoredKeys::Set(StoredKeys::MapLevel, 0);
  // Two ways to lack a clip: layer 1 has an empty entry, while layer 3 lies past the end of the
  // shortened list.
  music->mainMusic_1[1] = nullptr;
  music->mainMusic_1.pop_back();  // no entry for the last layer
  music->SelectLevelMusic();
  EXPECT_TRUE(Log::Contains("no music clip for layer 1"));
  EXPECT_TRUE(Log::Contains("no music clip for layer 3"));
  auto& mixer = *AudioSystem::Of(game.test.world()).recording();
  // Voices are counted by start, not by layer, so voice 1 belongs to layer 2.
  ASSERT_EQ(mixer.voices().size(), 2u);
  EXPECT_EQ(mixer.voices()[0].clip, "forest0");
  EXPECT_EQ(mixer.voices()[1].clip, "forest2");
  EXPECT_EQ(mixer.voices()[1].group, mixer.voices()[0].group);
  EXPECT_FALSE(layers[1]->isPlaying());
  EXPECT_FALSE(layers[3]->isPlaying());
}

}  // namespace
