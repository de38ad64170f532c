// Seamless loops: the typewriter ticking and the ambient beds of the three map levels.

#include <cmath>
#include <numbers>

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Params.h"
#include "tools/soundgen/RecipeKit.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Wind: low-passed noise whose cutoff and level breathe with slow cycles that fit the loop a whole number
// of times. The noise is a fixed circular buffer filtered twice round, so the end flows into the start.
void AddWind(Track& track, double amplitude, double baseCutoff, Noise& noise) {
  const std::size_t size = track.Size();
  const double length = TrackSeconds(track);
  std::vector<float> source(size);
  for (float& sample : source) sample = static_cast<float>(noise.Next());
  BiquadFilter filter(Kind::LowPass, baseCutoff, 0.9);
  // The first lap only brings the filter into the state it has at the end of the buffer; its
  // output is dropped. The second lap then starts from that state, so sample 0 continues from the
  // last one.
  for (int lap = 0; lap < 2; ++lap) {
    for (std::size_t i = 0; i < size; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double breath =
          0.5 + 0.3 * std::sin(kTwoPi * 2 * t / length) + 0.2 * std::sin(kTwoPi * 5 * t / length + 1);
      // Coefficients are refreshed every 32 samples, which saves a sine and a cosine on the rest.
      // `breath` stays within 0 to 1, so the cutoff moves between 0.6 and 1.4 times the base: 420
      // to 980 for a base of 700.
      if (i % 32 == 0) filter.SetCutoff(baseCutoff * (0.6 + 0.8 * breath));
      const float filtered = filter.Process(source[i]);
      if (lap == 1)
        track.Add(static_cast<std::int64_t>(i), static_cast<float>(amplitude * breath * filtered));
    }
  }
}

void AddBirdSong(Track& track, double start, Noise& noise) {
  const int chirps = noise.Integer(2, 4);
  const double pitch = noise.Range(2600, 3800);
  for (int i = 0; i < chirps; ++i) {
    // Starts vary by 10% either way but share one glide target: a song pitch of 3000 gives starts
    // from 2700 to 3300 and a target of 4500.
    Tone chirp = Glide(MakeTone(pitch * noise.Range(0.9, 1.1), 0.25, Pluck(0.005, 0.03)), pitch * 1.5, 0.06);
    AddTone(track, start + 0.09 * i, chirp);
  }
}

void AddCroak(Track& track, double start, double pitch) {
  for (int pulse = 0; pulse < 6; ++pulse) {
    // Pulses come 40 ms apart and fall to about 9% in between, so they are heard as a rattle
    // rather than one note.
    AddTone(track, start + 0.04 * pulse, MakeTone(pitch, 0.35, Pluck(0.004, 0.015), SoftSaw(8)));
  }
}

void AddCricket(Track& track, double start, double amplitude) {
  for (int pulse = 0; pulse < 9; ++pulse) {
    // The divisor must stay a double: integer division would put all nine pulses at the start.
    AddTone(track, start + pulse / 30.0, MakeTone(4300, amplitude, Pluck(0.002, 0.006)));
  }
}

}  // namespace

void RenderTyping(Track& track, RecipeContext& context) {
  const double rate = context.params.Number("rate", 12, 2, 40);
  const double length = TrackSeconds(track);
  // Rounding to a whole number of ticks makes them fill the loop evenly: 1.04 s at rate 12 gives
  // 12 ticks, 0.0867 s apart. The minimum keeps a very short track from being silent.
  const int ticks = std::max(1, static_cast<int>(std::lround(length * rate)));
  for (int i = 0; i < ticks; ++i) {
    // The jitter is at most a fifth of a slot each way, so ticks never swap places. Tick 0 can get
    // a start slightly below zero.
    const double time = (i + context.noise.Range(-0.2, 0.2)) * length / ticks;
    // One accent scales the three layers, so a key press gets louder or softer as a whole.
    const double accent = context.noise.Range(0.6, 1.0);
    AddTone(track, time, MakeTone(context.noise.Range(1800, 2600), 0.5 * accent, Pluck(0.0005, 0.006)));
    AddNoise(track, time, MakeNoise(Kind::BandPass, 3500, 1.5, 0.6 * accent, Pluck(0.0003, 0.004)),
             context.noise);
    AddTone(track, time, MakeTone(300, 0.3 * accent, Pluck(0.001, 0.01)));
  }
}

void RenderAmbient(Track& track, RecipeContext& context) {
  const std::string kind = context.params.Word("kind", "forest", {"forest", "village", "swamp"});
  const double length = TrackSeconds(track);
  Noise& noise = context.noise;
  if (kind == "forest") {
    // The wind draws one noise value per sample before the birds are placed, so a different track
    // length also changes where they sing.
    AddWind(track, 0.6, 700, noise);
    for (double time = noise.Range(0.3, 1.0); time < length; time += noise.Range(0.9, 2.2)) {
      AddBirdSong(track, time, noise);
    }
  } else if (kind == "village") {
    AddWind(track, 0.45, 500, noise);
    AddBell(track, length * 0.2, 392, 0.25, 1.6);
    AddBell(track, length * 0.65, 330, 0.2, 1.6);
    for (double time = noise.Range(0.5, 1.5); time < length; time += noise.Range(1.8, 3.5)) {
      AddBirdSong(track, time, noise);
    }
  } else {
    AddWind(track, 0.35, 400, noise);
    // Crickets and croaks are placed in separate passes with their own gaps, so they overlap
    // freely. Starts stay below `length`, but tails may run past it.
    for (double time = noise.Range(0.2, 0.8); time < length; time += noise.Range(0.35, 0.7)) {
      AddCricket(track, time, 0.06);
    }
    for (double time = noise.Range(0.4, 1.2); time < length; time += noise.Range(1.2, 2.6)) {
      AddCroak(track, time, noise.Range(110, 160));
    }
  }
}

}  // namespace soundgen
