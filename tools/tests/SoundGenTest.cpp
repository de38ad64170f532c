// The sound generator's parts: the list parser, setting checks, determinism, songs and the WAV encoding.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/soundgen/Params.h"
#include "tools/soundgen/Song.h"
#include "tools/soundgen/SoundList.h"
#include "tools/soundgen/Synthesizer.h"
#include "tools/soundgen/WavWriter.h"

namespace {

using soundgen::Clip;
using soundgen::ParseSoundList;
using soundgen::SoundEntry;
using soundgen::SynthesisError;

// Every entry claims to come from "test:1", the position that error messages are expected to
// repeat.
SoundEntry Entry(const std::string& name, const std::string& recipe,
                 std::map<std::string, std::string> params) {
  return SoundEntry{name, recipe, std::move(params), "test:1"};
}

// Returns the error text, or an empty string when synthesis succeeds. An empty string contains
// none of the expected fragments, so an entry wrongly accepted fails its check. The sound list
// passed is empty, so this helper suits only recipes that need no song.
std::string SynthesisMessage(const SoundEntry& entry) {
  try {
    soundgen::Synthesize(entry, {});
  } catch (const SynthesisError& error) {
    return error.what();
  }
  return "";
}

// Three entries give two clips, because the song is kept in a map of its own.
TEST(SoundgenListParser, ReadsNamesRecipesSettingsAndSongs) {
  const auto parsed = ParseSoundList(
      "# comment\n\nclick click length=0.1 pitch=900\n"
      "tune song bpm=120 bars=4\nbed layer song=tune part=pad+bass\n",
      "s.txt");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front();
  ASSERT_EQ(parsed.list.clips.size(), 2u);
  EXPECT_EQ(parsed.list.clips[0].name, "click");
  EXPECT_EQ(parsed.list.clips[0].params.at("pitch"), "900");
  EXPECT_EQ(parsed.list.clips[0].where, "s.txt:3");
  EXPECT_TRUE(parsed.list.songs.contains("tune"));
}

// Each text holds exactly one fault, and the parser must report just that one, with no follow-up
// errors. The duplicate case differs only in capitals, which shows that names are compared without
// regard to case.
TEST(SoundgenListParser, ReportsEachBrokenLineByNumber) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  const Case cases[] = {
      {"lonely\n", "s.txt:1: expected"},
      {"9lives click length=1\n", "s.txt:1: malformed name '9lives'"},
      {"a click length=1\nb whistle length=1\n", "s.txt:2: unknown recipe 'whistle'"},
      {"a click length=1\nA click length=1\n", "s.txt:2: 'A' is already listed at s.txt:1"},
      {"a click length\n", "s.txt:1: expected key=value, found 'length'"},
      {"a click length=1 length=2\n", "s.txt:1: 'length' is given twice"},
      {"a layer part=pad\n", "s.txt:1: music layer 'a' names no song"},
      {"a layer song=missing\n", "s.txt:1: music layer 'a' names unknown song 'missing'"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseSoundList(c.text, "s.txt");
    // ASSERT, because `front()` below needs at least one error.
    ASSERT_EQ(parsed.errors.size(), 1u) << c.text;
    EXPECT_NE(parsed.errors.front().find(c.fragment), std::string::npos) << parsed.errors.front();
  }
}

// These faults pass the parser's grammar and surface only when the clip is made. The misspelled
// `pich` is found after rendering, when a setting nobody read is reported. `peak` fails the same
// way, since it is read only for looping clips and a click is a one-shot.
TEST(SoundgenSynthesis, RejectsBadSettingsNamingTheLineAndClip) {
  struct Case {
    SoundEntry entry;
    const char* fragment;
  };
  const Case cases[] = {
      {Entry("c", "click", {}), "needs length="},
      {Entry("c", "click", {{"length", "0.1"}, {"pich", "900"}}), "'pich' has no effect"},
      {Entry("c", "click", {{"length", "99"}}), "outside"},
      {Entry("c", "click", {{"length", "fast"}}), "is not a number"},
      {Entry("c", "hit", {{"length", "0.3"}, {"tone", "wood"}}),
       "tone=wood is not one of flesh, metal, heavy"},
      {Entry("c", "dice", {{"length", "0.3"}, {"count", "2.5"}}), "whole number"},
      {Entry("c", "click", {{"length", "0.1"}, {"peak", "0.5"}}), "'peak' has no effect"},
  };
  for (const Case& c : cases) {
    const std::string message = SynthesisMessage(c.entry);
    // The prefix is checked for every case, so each message leads back to its line and clip.
    EXPECT_NE(message.find("test:1: 'c': "), std::string::npos) << message;
    EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
  }
}

// Equal entries must give equal samples, with no clock or global state involved. Without a `seed`
// setting the seed comes from the clip's name, so a copy under another name sounds different, just
// as an explicit seed does.
TEST(SoundgenSynthesis, IsDeterministicAndSeedsMakeVariants) {
  const SoundEntry first = Entry("dice", "dice", {{"length", "0.4"}, {"count", "4"}});
  EXPECT_EQ(soundgen::Synthesize(first, {}).samples, soundgen::Synthesize(first, {}).samples);
  SoundEntry reseeded = first;
  reseeded.params["seed"] = "5";
  EXPECT_NE(soundgen::Synthesize(first, {}).samples, soundgen::Synthesize(reseeded, {}).samples);
  SoundEntry renamed = first;
  renamed.name = "dice_2";
  EXPECT_NE(soundgen::Synthesize(first, {}).samples, soundgen::Synthesize(renamed, {}).samples);
}

// The peak is measured on the finished clip, so this also proves that the edge fades do not lower
// it: 0.4 is asked for and 0.4 is reached.
TEST(SoundgenSynthesis, OneShotsReachTheirPeakGain) {
  const Clip clip = soundgen::Synthesize(Entry("coin", "coin", {{"length", "0.5"}, {"gain", "0.4"}}), {});
  double peak = 0;
  for (float sample : clip.samples) peak = std::max(peak, static_cast<double>(std::fabs(sample)));
  EXPECT_NEAR(peak, 0.4, 1e-4);
  EXPECT_FALSE(clip.looping);
}

// Two layers with different parts must come out equally long, or they would drift apart when
// looped together.
TEST(SoundgenSong, LayersOfASongShareItsLoopAndHarmony) {
  const auto parsed = ParseSoundList(
      "tune song bpm=90 beats=3 bars=4 root=60 scale=minor chords=1,4\n"
      "low layer song=tune part=bass\nhigh layer song=tune part=melody+bells\n",
      "s.txt");
  ASSERT_TRUE(parsed.errors.empty());
  const Clip low = soundgen::Synthesize(parsed.list.clips[0], parsed.list);
  const Clip high = soundgen::Synthesize(parsed.list.clips[1], parsed.list);
  // 3 beats in 4 bars are 12 beats, and at 90 a minute they last 8 seconds, or 352800 samples at
  // 44100 Hz.
  EXPECT_EQ(low.samples.size(), soundgen::SamplesFor(12 * 60.0 / 90));
  EXPECT_EQ(low.samples.size(), high.samples.size());
  EXPECT_TRUE(low.looping);

  const soundgen::Song song = soundgen::Song::FromEntry(parsed.list.songs.at("tune"));
  // Scale steps count from 0 at the root, note 60 here, and run on past the octave in both
  // directions.
  EXPECT_EQ(song.ScaleNote(0), 60);
  EXPECT_EQ(song.ScaleNote(2), 63);   // minor third
  EXPECT_EQ(song.ScaleNote(7), 72);   // the octave
  EXPECT_EQ(song.ScaleNote(-1), 58);  // the seventh below
  // The second chord is number 4, which is scale step 3; its triad takes every other step from
  // there: 3, 5, 7.
  EXPECT_EQ(song.ChordSteps(1), (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(song.ChordRootStep(2), 0);  // the chord pattern repeats
}

TEST(SoundgenSong, RejectsChordsThatDoNotFitTheBars) {
  const SoundEntry song = Entry("tune", "song", {{"bpm", "100"}, {"bars", "4"}, {"chords", "1,4,5"}});
  EXPECT_THROW(soundgen::Song::FromEntry(song), SynthesisError);
  const SoundEntry tooLong = Entry("tune", "song", {{"bpm", "40"}, {"bars", "32"}});
  EXPECT_THROW(soundgen::Song::FromEntry(tooLong), SynthesisError);
}

// Four samples of 2 bytes give 8 data bytes after the 44-byte header. Two samples lie outside
// -1..1 to exercise the clamp.
TEST(SoundgenWav, WritesA16BitMonoPcmHeaderAndClampsSamples) {
  const Clip clip{"x", {0.0f, 0.5f, -1.5f, 1.5f}, false};
  const std::vector<std::uint8_t> bytes = soundgen::EncodeWav(clip);
  ASSERT_EQ(bytes.size(), 44u + 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  // Puts the low byte first, and the cast to a signed type brings back negative samples.
  auto read16 = [&](std::size_t at) { return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8)); };
  auto read32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                      (bytes[at + 3] << 24));
  };
  // The RIFF size is the 52-byte file less its first 8 bytes.
  EXPECT_EQ(read32(4), 36u + 8u);
  EXPECT_EQ(read16(20), 1);  // PCM
  EXPECT_EQ(read16(22), 1);  // mono
  EXPECT_EQ(read32(24), 44100u);
  EXPECT_EQ(read16(34), 16);  // bits per sample
  EXPECT_EQ(read32(40), 8u);
  EXPECT_EQ(read16(44), 0);
  // 0.5 * 32767 is 16383.5, and std::round takes halves away from zero.
  EXPECT_EQ(read16(46), 16384);
  // -1.5 is clamped to -1 first, so the lowest value is -32767 and -32768 never appears.
  EXPECT_EQ(read16(48), -32767);
  EXPECT_EQ(read16(50), 32767);
}

}  // namespace
