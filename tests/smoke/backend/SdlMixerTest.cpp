/*
 * Runs the mixer on short WAV files written for each test: loading clips, giving voices channels,
 * volume, stopping and the clock. The fixture picks SDL's dummy audio driver before the test body
 * builds its SdlMixer, so no sound hardware is needed. Voices are started under a number chosen by
 * the test, and ChannelOf with that number tells whether the voice holds a channel. The log is
 * emptied before each test because some of them read it to see what was reported.
 */
#include "engine/backend/sdl/SdlMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// A mono 16-bit WAV of a quiet tone.
void WriteTone(const std::filesystem::path& path, double seconds, int rate = 44100) {
  const auto samples = static_cast<uint32_t>(seconds * rate);
  std::vector<int16_t> data(samples);
  for (uint32_t i = 0; i < samples; ++i) data[i] = static_cast<int16_t>(3000 * std::sin(i * 0.05));
  std::ofstream file(path, std::ios::binary);
  // Values go out in the machine's byte order, which matches the WAV format on little-endian
  // machines.
  const auto put32 = [&](uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
  file.write("RIFF", 4);
  // The size of what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
  // header make 36, plus two bytes a sample. Half a second at 44100 is 22050 samples, so 44136.
  put32(36 + samples * 2);
  file.write("WAVEfmt ", 8);
  put32(16);
  // Format 1 is PCM, and the next 1 is the channel count. With one channel of 16 bits a frame
  // takes two bytes, hence rate * 2 bytes a second below.
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  file.write("data", 4);
  put32(samples * 2);
  file.write(reinterpret_cast<const char*>(data.data()), samples * 2);
}

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests run side by side do not delete each other's
    // files.
    folder =
        std::filesystem::temp_directory_path() /
        ("halvane-mixer-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    WriteTone(folder / "click.wav", 0.5);
    WriteTone(folder / "forest_drums.wav", 2);
    WriteTone(folder / "forest_pad.wav", 2);
    std::ofstream(folder / "broken.wav") << "not a sound";
    Log::SetEcho(false);
    Log::Clear();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    // The variable belongs to the whole process, and one test below changes it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  std::filesystem::path folder;
};

TEST_F(SdlMixerTest, ClipsAreMeasuredFromTheirFiles) {
  SdlMixer mixer({folder});
  ASSERT_TRUE(mixer.available());
  auto clip = mixer.LoadClip("click");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "click");
  EXPECT_NEAR(clip->length, 0.5, 0.01);
}

TEST_F(SdlMixerTest, MissingUnreadableAndRefusedClipsAreNone) {
  SdlMixer mixer({folder});
  EXPECT_FALSE(mixer.LoadClip("nothing"));
  // Asked again on purpose: the count below expects a single log line for both requests.
  EXPECT_FALSE(mixer.LoadClip("nothing"));
  EXPECT_FALSE(mixer.LoadClip("broken"));
  EXPECT_FALSE(mixer.LoadClip("../click"));
  int missing = 0;
  for (const auto& line : Log::Lines()) missing += line.text.find("\"nothing\"") != std::string::npos ? 1 : 0;
  EXPECT_EQ(missing, 1);
  EXPECT_TRUE(Log::Contains("broken.wav"));
}

TEST_F(SdlMixerTest, LayersTakeTheirOwnChannelsAndStartTogether) {
  // Small channel counts make the burst below run out: it starts six half-second clips one right
  // after the other.
  SdlMixer mixer({folder}, 2, 2);
  auto drums = mixer.LoadClip("forest_drums"), pad = mixer.LoadClip("forest_pad"),
       click = mixer.LoadClip("click");
  const VoiceStart layers[] = {{1, drums, 1.0f, true, 0}, {2, pad, 0.0f, true, 0}};
  mixer.Start(layers, 0);
  for (int voice : {1, 2}) {
    auto channel = mixer.ChannelOf(voice);
    ASSERT_TRUE(channel) << voice;
    EXPECT_TRUE(mixer.IsLoopChannel(*channel));
    EXPECT_TRUE(Mix_Playing(*channel));  // a silent layer runs too, in step, ready to fade in
  }
  // A burst of one-shots reuses the one-shot channels and never cuts the music.
  for (int voice = 10; voice < 16; ++voice) {
    const VoiceStart once[] = {{voice, click, 1.0f, false, 0}};
    mixer.Start(once, 0);
    auto channel = mixer.ChannelOf(voice);
    ASSERT_TRUE(channel);
    EXPECT_FALSE(mixer.IsLoopChannel(*channel));
  }
  EXPECT_TRUE(mixer.ChannelOf(1) && mixer.ChannelOf(2));
}

TEST_F(SdlMixerTest, VolumeAndStopReachTheVoicesChannel) {
  SdlMixer mixer({folder});
  const VoiceStart start[] = {{5, mixer.LoadClip("forest_pad"), 1.0f, true, 0}};
  mixer.Start(start, 0);
  auto channel = mixer.ChannelOf(5);
  ASSERT_TRUE(channel);
  mixer.SetVolume(5, 0.5f);
  // A volume of -1 makes Mix_Volume report the level without changing it.
  EXPECT_EQ(Mix_Volume(*channel, -1), MIX_MAX_VOLUME / 2);
  mixer.Stop(5);
  EXPECT_FALSE(mixer.ChannelOf(5));
  mixer.Stop(5);  // again, or for a voice that ended on its own: no error
}

TEST_F(SdlMixerTest, ClipsOfSamplesPlayToo) {
  SdlMixer mixer({folder});
  std::vector<float> samples(22050, 0.1f);
  // No file stands behind this clip; its sound comes straight from the samples in memory.
  const VoiceStart start[] = {{3, MakeClip("generated", samples, 1, 22050), 1.0f, false, 0}};
  mixer.Start(start, 0);
  EXPECT_TRUE(mixer.ChannelOf(3));
}

TEST_F(SdlMixerTest, StartInTheFutureWaitsForTheClock) {
  SdlMixer mixer({folder});
  const VoiceStart start[] = {{4, mixer.LoadClip("click"), 1.0f, false, 0}};
  // The start lies 1000 seconds ahead and one frame of 1/60 passes, so the voice must not hold a
  // channel yet.
  mixer.Start(start, mixer.Clock() + 1000);
  mixer.Advance(1.0 / 60);
  EXPECT_FALSE(mixer.ChannelOf(4));
}

TEST_F(SdlMixerTest, WithoutADeviceClipsStillHaveTheirLengthAndNothingPlays) {
  // Has to come before the mixer is built, as the constructor is where the device is opened or
  // given up.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlMixer mixer({folder});
  EXPECT_FALSE(mixer.available());
  EXPECT_TRUE(Log::Contains("plays silently"));
  auto clip = mixer.LoadClip("click");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length, 0.5, 0.01);
  const VoiceStart start[] = {{1, clip, 1.0f, true, 0}};
  mixer.Start(start, 0);
  // These calls name a voice that got no channel; they must pass without effect, so game code need
  // not ask whether there is sound.
  mixer.SetVolume(1, 0.3f);
  mixer.SetLoop(1, false);
  mixer.Stop(1);
  EXPECT_FALSE(mixer.ChannelOf(1));
  mixer.Advance(0.5);
  EXPECT_NEAR(mixer.Clock(), 0.5, 1e-9);  // the clock follows the frames
}

}  // namespace
}  // namespace engine::sdl
