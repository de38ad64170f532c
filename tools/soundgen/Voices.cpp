/*
 * Renders voices sample by sample and adds them to a track. Tones are built from harmonics on
 * rotating phasors, noise bursts run through a filter, and bells are several plucked tones. A
 * voice lasts as long as its envelope, and the track decides what happens to samples beyond its
 * ends. Noise draws come from the caller's generator, so the order of calls affects the sound.
 */
#include "tools/soundgen/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Track.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials above this are left out, as they would fold back as false lower tones; at 44100 Hz it
// is 19845 Hz.
constexpr double kNyquistGuard = kSampleRate * 0.45;

double FrequencyAt(const Tone& tone, double t, double duration) {
  double frequency = tone.frequency;
  if (tone.frequencyEnd > 0) {
    const double span = tone.glideTime > 0 ? tone.glideTime : duration;
    const double x = std::clamp(t / span, 0.0, 1.0);
    // Equal times give equal ratios: a glide from 400 to 100 Hz passes 200 Hz at its middle, not
    // 250. After the glide time, x stays 1 and the end frequency holds.
    frequency = tone.frequency * std::pow(tone.frequencyEnd / tone.frequency, x);
  }
  if (tone.vibratoDepth > 0) {
    frequency *= std::pow(2.0, tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t) / 12.0);
  }
  return frequency;
}

// A rotating unit vector for an oscillator's phase: one complex multiply a sample instead of a sine and a
// cosine; the rotation is recomputed only when the frequency moves, and the vector is re-synced now and
// then so rounding cannot drift.
struct Phasor {
  // Phase is counted in turns, not radians: 0.25 starts at the top of the sine.
  explicit Phasor(double startPhase)
      : phase(startPhase), cosine(std::cos(kTwoPi * startPhase)), sine(std::sin(kTwoPi * startPhase)) {}

  void Advance(double frequency) {
    if (frequency != stepFrequency) {
      const double omega = kTwoPi * frequency / kSampleRate;
      stepCosine = std::cos(omega);
      stepSine = std::sin(omega);
      stepFrequency = frequency;
    }
    // Held in a temporary because the sine on the next line still needs the old cosine.
    const double rotated = cosine * stepCosine - sine * stepSine;
    sine = sine * stepCosine + cosine * stepSine;
    cosine = rotated;
    phase += frequency / kSampleRate;
    // Keeps the phase in 0..1, so precision does not fall as a long sound runs.
    phase -= std::floor(phase);
    if (++steps % 2048 == 0) {
      cosine = std::cos(kTwoPi * phase);
      sine = std::sin(kTwoPi * phase);
    }
  }

  double phase;
  double cosine;
  double sine;
  double stepCosine = 1;
  double stepSine = 0;
  // No real frequency is negative, so the first Advance always computes the rotation.
  double stepFrequency = -1;
  long steps = 0;
};

}  // namespace

// Note 69 gives 440 Hz, and 12 notes double it: 81 gives 880, 57 gives 220. Fractional notes work
// too.
double MidiToFrequency(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void AddTone(Track& track, double start, const Tone& tone) {
  const double duration = tone.envelope.Duration();
  const auto first = static_cast<std::int64_t>(std::llround(start * kSampleRate));
  const auto count = static_cast<std::int64_t>(SamplesFor(duration));
  const double detune = std::pow(2.0, tone.detuneCents / 1200.0);
  const int copies = tone.detuneCents != 0 ? 2 : 1;
  // The detuned twin starts a quarter turn ahead, so the two copies do not begin in step.
  Phasor carriers[2] = {Phasor(0), Phasor(0.25)};
  double modulatorPhase = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double level = tone.envelope.Level(t);
    const double frequency = FrequencyAt(tone, t, duration);
    // Sine 0 and cosine 1 stand for a modulation angle of 0, which leaves the carrier unchanged
    // without FM.
    double modulationSine = 0;
    double modulationCosine = 1;
    if (tone.fmRatio > 0) {
      double index = tone.fmIndex;
      if (tone.fmIndexDecay > 0) index *= std::exp(-t / tone.fmIndexDecay);
      const double modulation = index * std::sin(kTwoPi * modulatorPhase);
      modulationSine = std::sin(modulation);
      modulationCosine = std::cos(modulation);
    }
    double value = 0;
    for (int copy = 0; copy < copies; ++copy) {
      // sin(n*theta + m) for n = 1, 2, ... by the recurrence s(n+1) = 2 cos(theta) s(n) - s(n-1).
      const Phasor& carrier = carriers[copy];
      const double twiceCosine = 2.0 * carrier.cosine;
      // The recurrence starts from s(0) = sin(m) and s(1) = sin(theta + m). With m = 0 and theta =
      // 30 degrees these are 0 and 0.5, and the next value is 1.732 * 0.5 - 0 = 0.866, the sine of
      // 60 degrees.
      double previous = modulationSine;
      double current = carrier.sine * modulationCosine + carrier.cosine * modulationSine;
      const double top = frequency * (copy ? detune : 1.0);
      for (std::size_t h = 0; h < tone.partials.size(); ++h) {
        // Harmonics only rise, so the first one too high ends the loop: at 5000 Hz the third
        // (15000) is kept and the fourth (20000) is not.
        if (top * static_cast<double>(h + 1) > kNyquistGuard) break;
        value += tone.partials[h] * current;
        const double next = twiceCosine * current - previous;
        previous = current;
        current = next;
      }
    }
    track.Add(first + i, static_cast<float>(tone.amplitude * level * value / copies));
    // Advancing after the sample is written makes the first sample use the start phase.
    carriers[0].Advance(frequency);
    if (copies == 2) carriers[1].Advance(frequency * detune);
    modulatorPhase += frequency * tone.fmRatio / kSampleRate;
    modulatorPhase -= std::floor(modulatorPhase);
  }
}

void AddNoise(Track& track, double start, const NoiseBurst& burst, Noise& noise) {
  const double duration = burst.envelope.Duration();
  const auto first = static_cast<std::int64_t>(std::llround(start * kSampleRate));
  const auto count = static_cast<std::int64_t>(SamplesFor(duration));
  BiquadFilter filter(burst.filter, burst.cutoff, burst.q);
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The cutoff moves once every 16 samples, which saves recomputing the filter for each one.
    if (burst.cutoffEnd > 0 && i % 16 == 0) {
      const double x = std::clamp(t / duration, 0.0, 1.0);
      filter.SetCutoff(burst.cutoff * std::pow(burst.cutoffEnd / burst.cutoff, x));
    }
    double source = noise.Next();
    if (burst.crackle > 0) {
      // The third draw happens only when the second exceeds 0.996, so crackle changes how far the
      // shared generator advances.
      const double pop = noise.Next() > 1.0 - 0.004 ? noise.Next() * 6.0 : 0.0;
      source = (1.0 - burst.crackle) * source + burst.crackle * pop;
    }
    const float filtered = filter.Process(static_cast<float>(source));
    track.Add(first + i, static_cast<float>(burst.amplitude * burst.envelope.Level(t) * filtered));
  }
}

void AddBell(Track& track, double start, double frequency, double amplitude, double decay,
             const std::vector<double>& ratios) {
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    Tone partial;
    partial.frequency = frequency * ratios[i];
    // Stops at the first ratio that is too high, so `ratios` must be in ascending order or lower
    // partials after it are lost.
    if (partial.frequency > kNyquistGuard) break;
    partial.amplitude = amplitude / (1.0 + 0.8 * static_cast<double>(i));
    // Each later partial is quieter and shorter: the second has amplitude / 1.8 and decay / 1.7.
    partial.envelope = Pluck(0.002, decay / (1.0 + 0.7 * static_cast<double>(i)));
    AddTone(track, start, partial);
  }
}

}  // namespace soundgen
