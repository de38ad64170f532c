/*
 * Turns a song entry into checked settings and derives loop length and harmony from them.
 * FromEntry fills scale and chords, which the note methods divide by the size of, so those methods
 * need a Song built that way. Harmony runs from bar to chord steps to MIDI notes: ChordRootStep,
 * ChordSteps, then ScaleNote.
 */
#include "tools/soundgen/Song.h"

#include <map>

#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Params.h"

namespace soundgen {

namespace {

const std::map<std::string, std::vector<int>, std::less<>>& Modes() {
  static const std::map<std::string, std::vector<int>, std::less<>> modes{
      {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
      {"phrygian", {0, 1, 3, 5, 7, 8, 10}}, {"harmonicMinor", {0, 2, 3, 5, 7, 8, 11}},
  };
  return modes;
}

}  // namespace

Song Song::FromEntry(const SoundEntry& entry) {
  const Params params(entry);
  Song song;
  song.name = entry.name;
  song.bpm = params.RequiredNumber("bpm", 40, 200);
  song.beatsPerBar = params.Integer("beats", 4, 2, 7);
  song.bars = params.Integer("bars", 4, 1, 32);
  song.root = params.Integer("root", 62, 36, 84);
  const std::string mode =
      params.Word("scale", "major", {"major", "minor", "dorian", "mixolydian", "phrygian", "harmonicMinor"});
  // The lookup cannot miss because Word admits just the six names in Modes(); a new mode has to be
  // added to both lists.
  song.scale = Modes().find(mode)->second;
  for (double degree : params.Numbers("chords", {1}, 1, 7)) {
    if (degree != static_cast<int>(degree)) params.Fail("chords are scale degrees 1 to 7");
    song.chords.push_back(static_cast<int>(degree));
  }
  // The chord pattern must fit the loop a whole number of times: 2 chords fit 4 bars, 3 do not.
  if (song.bars % static_cast<int>(song.chords.size()) != 0) {
    params.Fail("the number of chords must divide the number of bars");
  }
  song.seed = static_cast<std::uint64_t>(params.Integer("seed", 1, 0, 1000000000));
  // For example, 4 bars of 4 beats at 100 bpm last 16 * 0.6 = 9.6 seconds.
  const double seconds = song.Beats() * song.BeatSeconds();
  if (seconds < 2 || seconds > 40) params.Fail("a loop must last 2 to 40 seconds");
  params.CheckAllUsed();
  return song;
}

std::size_t Song::LoopSamples() const {
  return SamplesFor(Beats() * BeatSeconds());
}

int Song::ScaleNote(int step) const {
  const int size = static_cast<int>(scale.size());
  // Rounds down for negative steps too, keeping the index inside the scale. In major with root 62,
  // step -1 gives octave -1 and index 6, so the note is 62 - 12 + 11 = 61.
  int octave = step >= 0 ? step / size : -((-step + size - 1) / size);
  const int index = step - octave * size;
  return root + 12 * octave + scale[static_cast<std::size_t>(index)];
}

int Song::ChordRootStep(int bar) const {
  const int count = static_cast<int>(chords.size());
  // Wraps in both directions: with 4 chords, bar 5 takes index 1 and bar -1 takes index 3. The
  // final -1 turns a degree counted from 1 into a step counted from 0.
  return chords[static_cast<std::size_t>(((bar % count) + count) % count)] - 1;
}

std::vector<int> Song::ChordSteps(int bar, bool seventh) const {
  const int rootStep = ChordRootStep(bar);
  // Taking every other scale step lets the mode colour the chord: steps 0, 2, 4 are 0, 4, 7
  // semitones in major and 0, 3, 7 in minor.
  std::vector<int> steps{rootStep, rootStep + 2, rootStep + 4};
  if (seventh) steps.push_back(rootStep + 6);
  return steps;
}

}  // namespace soundgen
