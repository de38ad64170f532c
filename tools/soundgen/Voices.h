#pragma once

#include <vector>

#include "tools/soundgen/BiquadFilter.h"
#include "tools/soundgen/Envelope.h"

namespace soundgen {

class Noise;
class Track;

// A pitched voice: additive partials on a base frequency with an optional glide, vibrato, detuned twin
// and FM brightness.
struct Tone {
  double frequency = 440;
  double frequencyEnd = 0;  // 0: no glide; else an exponential glide over the envelope's hold
  double glideTime = 0;     // seconds of the glide; 0 uses the whole sound
  double amplitude = 1;
  Envelope envelope;
  std::vector<double> partials{1.0};  // amplitude of harmonic 1, 2, 3, ...
  double vibratoRate = 0;             // Hz
  double vibratoDepth = 0;            // semitones
  double detuneCents = 0;             // a second copy this far sharp, mixed in equally
  double fmRatio = 0;                 // modulator frequency / carrier frequency; 0: no FM
  double fmIndex = 0;
  double fmIndexDecay = 0;  // seconds; 0 keeps the index constant
};

// Filtered noise with a cutoff that moves from `cutoff` to `cutoffEnd` over the sound.
struct NoiseBurst {
  double amplitude = 1;
  Envelope envelope;
  BiquadFilter::Kind filter = BiquadFilter::Kind::BandPass;
  double cutoff = 1000;
  double cutoffEnd = 0;  // 0: fixed cutoff
  double q = 0.7;
  double crackle = 0;  // 0..1: share of sparse pops instead of hiss
};

void AddTone(Track& track, double start, const Tone& tone);
void AddNoise(Track& track, double start, const NoiseBurst& burst, Noise& noise);
// A struck metal or glass sound: inharmonic partials whose higher members die faster.
void AddBell(Track& track, double start, double frequency, double amplitude, double decay,
             const std::vector<double>& ratios = {1.0, 2.76, 5.40, 8.93});

double MidiToFrequency(double note);

}  // namespace soundgen
