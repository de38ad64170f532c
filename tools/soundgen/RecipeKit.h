#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Track.h"
#include "tools/soundgen/Voices.h"

namespace soundgen {

// Small builders shared by the recipe files, so a recipe reads as a list of sounds and their times.

inline double TrackSeconds(const Track& track) {
  return static_cast<double>(track.Size()) / kSampleRate;
}

inline Tone MakeTone(double frequency, double amplitude, const Envelope& envelope,
                     std::vector<double> partials = {1.0}) {
  Tone tone;
  tone.frequency = frequency;
  tone.amplitude = amplitude;
  tone.envelope = envelope;
  tone.partials = std::move(partials);
  return tone;
}

inline Tone Glide(Tone tone, double frequencyEnd, double glideTime = 0) {
  tone.frequencyEnd = frequencyEnd;
  tone.glideTime = glideTime;
  return tone;
}

inline NoiseBurst MakeNoise(BiquadFilter::Kind filter, double cutoff, double q, double amplitude,
                            const Envelope& envelope, double cutoffEnd = 0) {
  NoiseBurst burst;
  burst.filter = filter;
  burst.cutoff = cutoff;
  burst.cutoffEnd = cutoffEnd;
  burst.q = q;
  burst.amplitude = amplitude;
  burst.envelope = envelope;
  return burst;
}

// Harmonics falling as 1/n: a soft sawtooth, bright but not harsh.
inline std::vector<double> SoftSaw(int count) {
  std::vector<double> partials;
  for (int n = 1; n <= count; ++n) partials.push_back(1.0 / n);
  return partials;
}

inline double Semitones(double base, double semitones) {
  return base * std::exp2(semitones / 12.0);
}

using Kind = BiquadFilter::Kind;

}  // namespace soundgen
