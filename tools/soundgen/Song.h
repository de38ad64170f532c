#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct SoundEntry;

// The settings every layer of one tune shares, so the layers have the same length, tempo and
// harmony and can be started together and faded in and out over each other.
struct Song {
  std::string name;
  double bpm = 100;
  int beatsPerBar = 4;
  int bars = 4;
  int root = 62;            // MIDI note of the key's tonic
  std::vector<int> scale;   // semitone steps of the mode from the tonic (7 notes)
  std::vector<int> chords;  // scale degree (1 to 7) of each bar's chord
  std::uint64_t seed = 1;

  static Song FromEntry(const SoundEntry& entry);

  double BeatSeconds() const { return 60.0 / bpm; }
  int Beats() const { return bars * beatsPerBar; }
  std::size_t LoopSamples() const;
  // Start of a beat (fractional beats allowed) in seconds, on the same grid for every layer.
  double BeatTime(double beat) const { return beat * BeatSeconds(); }
  // MIDI note of a scale step counted from the tonic (step 0), any octave.
  int ScaleNote(int step) const;
  // Scale step (from the tonic) of the root of a bar's chord.
  int ChordRootStep(int bar) const;
  // The chord of a bar as scale steps: root, third, fifth (and seventh when asked).
  std::vector<int> ChordSteps(int bar, bool seventh = false) const;
};

}  // namespace soundgen
