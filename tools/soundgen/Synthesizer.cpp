/*
 * Turns a list entry into samples. The settings are read, a track of the right length is made, the
 * entry's recipe mixes its voices into it, and the result is checked and brought to level. Every
 * failure found here goes through `params.Fail`, and only a buffer that passed the checks is
 * scaled.
 */
#include "tools/soundgen/Synthesizer.h"

#include <cmath>

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Params.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SignalOps.h"
#include "tools/soundgen/Song.h"
#include "tools/soundgen/Track.h"

namespace soundgen {

namespace {

constexpr double kOneShotFadeIn = 0.002;
constexpr double kOneShotFadeOut = 0.03;
constexpr double kLoopPeakCap = 0.8;

std::size_t LengthOf(const Recipe& recipe, const Params& params, const SoundList& list) {
  // A music layer takes its length from its song, so all layers of one song loop together.
  if (recipe.kind == RecipeKind::MusicLayer) {
    const auto song = list.songs.find(params.Text("song"));
    if (song == list.songs.end()) params.Fail("names an unknown song");
    return Song::FromEntry(song->second).LoopSamples();
  }
  return SamplesFor(params.RequiredNumber("length", 0.02, 30));
}

}  // namespace

Clip Synthesize(const SoundEntry& entry, const SoundList& list) {
  const Params params(entry);
  const Recipe* recipe = FindRecipe(entry.recipe);
  if (recipe == nullptr || recipe->kind == RecipeKind::Song) params.Fail("makes no clip");

  const bool looping = recipe->kind != RecipeKind::OneShot;
  const double gain = params.Number("gain", recipe->defaultGain, 0.001, looping ? 0.5 : 0.95);
  const double peakCap = looping ? params.Number("peak", kLoopPeakCap, 0.05, 0.95) : 0.0;
  // The remainder keeps the name's seed below 1000000000, so it fits an int and the accepted
  // range.
  const auto seed = static_cast<std::uint64_t>(params.Integer(
      "seed", static_cast<int>(Noise::SeedFromName(entry.name) % 1000000000ULL), 0, 1000000000));

  Track track(LengthOf(*recipe, params, list), looping);
  Noise noise(seed);
  RecipeContext context{params, noise, list};
  recipe->render(track, context);
  // Must follow the render, since recipes read their settings while rendering; earlier, those
  // would count as unused.
  params.CheckAllUsed();

  std::vector<float>& samples = track.Samples();
  for (float sample : samples) {
    // Comes before the loudness check because a NaN compares false with 1e-6 and would pass it.
    if (!std::isfinite(sample)) params.Fail("the recipe produced an invalid sample");
  }
  if (RmsOf(samples) < 1e-6) params.Fail("the recipe renders silence with these settings");
  if (looping) {
    NormalizeLoudness(samples, gain, peakCap);
  } else {
    // A 0.02 s clip fades out over 0.005 s, a quarter of its length. Fading before normalizing
    // lets the finished clip still reach its peak.
    FadeEdges(samples, kOneShotFadeIn, std::min(kOneShotFadeOut, track.Size() / 4.0 / kSampleRate));
    NormalizePeak(samples, gain);
  }
  return Clip{entry.name, std::move(samples), looping};
}

}  // namespace soundgen
