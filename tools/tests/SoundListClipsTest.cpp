// Every clip of assets/sounds.txt, synthesized: the right length, audible, never clipping, seamless loops.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/soundgen/Clip.h"
#include "tools/soundgen/SignalOps.h"
#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/Synthesizer.h"

namespace {

using soundgen::Clip;
using soundgen::SoundEntry;
using soundgen::SoundList;

// The environment variable takes precedence over the compiled-in source directory. A file that
// can't be opened yields an empty string rather than an exception, which the first test turns into
// a readable failure.
std::string SoundListText() {
  const char* root = std::getenv("HALVANE_SOURCE_DIR");
  if (root == nullptr) root = HALVANE_TOOLS_SOURCE_DIR;
  std::ifstream file(std::string(root) + "/assets/sounds.txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The function-local static parses the file once, on first use, and lives until the program exits,
// so references into its list stay valid for every caller.
const soundgen::SoundListParse& ParsedList() {
  static const soundgen::SoundListParse parsed = soundgen::ParseSoundList(SoundListText(), "sounds.txt");
  return parsed;
}

std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  for (const SoundEntry& entry : ParsedList().list.clips) names.push_back(entry.name);
  return names;
}

// Linear search that returns the first match, so a duplicated name would always resolve to the
// earlier entry. The reference points into the cached list.
const SoundEntry& EntryNamed(const std::string& name) {
  for (const SoundEntry& entry : ParsedList().list.clips) {
    if (entry.name == name) return entry;
  }
  throw std::runtime_error("no clip " + name);
}

// The loop length a song promises: its beats at its tempo.
std::size_t SongSamples(const SoundEntry& song) {
  // A song without bpm or bars makes at() throw, while missing beats fall back to 4 per bar.
  const double bpm = std::stod(song.params.at("bpm"));
  const double beats = song.params.contains("beats") ? std::stod(song.params.at("beats")) : 4.0;
  const double bars = std::stod(song.params.at("bars"));
  // For example, 8 bars of 4 beats at 120 bpm give 8 * 4 * 60 / 120 = 16 seconds, then scaled to
  // samples and rounded to the nearest one.
  return static_cast<std::size_t>(std::llround(bars * beats * 60.0 / bpm * soundgen::kSampleRate));
}

TEST(AssetSoundList, TheGameListParsesWithoutErrors) {
  ASSERT_FALSE(SoundListText().empty()) << "assets/sounds.txt not found (HALVANE_SOURCE_DIR)";
  for (const std::string& error : ParsedList().errors) ADD_FAILURE() << error;
  EXPECT_GE(ParsedList().list.clips.size(), 60u);
}

TEST(AssetSoundList, EachMapLevelHasFourLayersOfOneLength) {
  std::map<std::string, int> layers;
  for (const SoundEntry& entry : ParsedList().list.clips) {
    if (entry.recipe == "layer") ++layers[entry.params.at("song")];
  }
  for (const char* song : {"forest", "village", "swamp"}) {
    ASSERT_TRUE(ParsedList().list.songs.contains(song)) << song;
    // A song without layers reads as 0 here, because operator[] inserts a zero count.
    EXPECT_EQ(layers[song], 4) << song;
    const double seconds =
        static_cast<double>(SongSamples(ParsedList().list.songs.at(song))) / soundgen::kSampleRate;
    EXPECT_GE(seconds, 8.0) << song;
    EXPECT_LE(seconds, 16.0) << song;
  }
}

class ListedClip : public testing::TestWithParam<std::string> {};

TEST_P(ListedClip, HasItsLengthIsAudibleAndNeverClips) {
  const SoundEntry& entry = EntryNamed(GetParam());
  const Clip clip = soundgen::Synthesize(entry, ParsedList().list);

  // A layer takes its length from its song, so all layers of one song must match; other recipes
  // state their own length.
  const std::size_t expected = entry.recipe == "layer"
                                   ? SongSamples(ParsedList().list.songs.at(entry.params.at("song")))
                                   : soundgen::SamplesFor(std::stod(entry.params.at("length")));
  EXPECT_EQ(clip.samples.size(), expected);
  // Checked before the peak and level, since comparisons with NaN are false and could hide a bad
  // sample.
  for (float sample : clip.samples) ASSERT_TRUE(std::isfinite(sample));
  EXPECT_LT(soundgen::PeakOf(clip.samples), 0.96);
  EXPECT_GT(soundgen::RmsOf(clip.samples), 0.005) << "nearly silent";

  if (clip.looping) {
    // A seamless loop: the jump from the last sample to the first is no bigger than the jumps inside.
    double largestJump = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
      largestJump =
          std::max(largestJump, static_cast<double>(std::fabs(clip.samples[i] - clip.samples[i - 1])));
    }
    // With inner jumps up to 0.08, a wrap from 0.50 to 0.45 passes and one from 0.50 to 0.40
    // fails.
    EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), largestJump);
  } else {
    // A one-shot starts and ends at rest, so playing it never clicks.
    EXPECT_LT(std::fabs(clip.samples.front()), 0.01);
    // The end must be exactly zero, whereas the start may deviate by just under 0.01.
    EXPECT_EQ(clip.samples.back(), 0.0f);
  }
}

// Clip names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores, or gtest rejects them at registration.
INSTANTIATE_TEST_SUITE_P(AssetSounds, ListedClip, testing::ValuesIn(ClipNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
