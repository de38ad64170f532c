// Battle sounds: dice, cards, blows, swings, bites, roars, footsteps and deaths.

#include <algorithm>

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Params.h"
#include "tools/soundgen/RecipeKit.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SignalOps.h"

namespace soundgen {

namespace {

// Two random centre frequencies are drawn per call, the tone's first and the noise's second, so no
// two clacks match while `pitch` still scales both. The order of the draws matters: swapping the
// calls changes the sound made from the same noise state.
void AddClack(Track& track, double start, double pitch, double amplitude, Noise& noise) {
  AddTone(track, start,
          MakeTone(noise.Range(700, 1300) * pitch, amplitude, Pluck(0.0005, 0.012), {1.0, 0.4}));
  AddNoise(
      track, start,
      MakeNoise(Kind::BandPass, noise.Range(2500, 4500) * pitch, 2.0, amplitude * 0.7, Pluck(0.0003, 0.006)),
      noise);
}

void AddCardFlip(Track& track, double start, double amplitude, Noise& noise) {
  // `hold` stays at its default of 1e9, so the release is never reached and the decay alone ends
  // the flick, after 0.004 + 7 * 0.022 = 0.158 s by Envelope::Duration.
  Envelope flick;
  flick.attack = 0.004;
  flick.decay = 0.022;
  AddNoise(track, start, MakeNoise(Kind::BandPass, 1800, 0.9, amplitude, flick, 4500), noise);
  // A fainter tick lands as the flick dies: 30 ms in, the flick has fallen to exp(-0.026 / 0.022),
  // about 0.31 of its peak.
  AddNoise(track, start + 0.03, MakeNoise(Kind::BandPass, 2500, 1.0, amplitude * 0.4, Pluck(0.0005, 0.004)),
           noise);
}

// The one `decay` value goes to both the envelope and the glide, so changing it alters loudness
// and pitch movement together.
void AddThump(Track& track, double start, double from, double to, double amplitude, double decay) {
  AddTone(track, start, Glide(MakeTone(from, amplitude, Pluck(0.002, decay), {1.0, 0.3}), to, decay));
}

}  // namespace

void RenderDice(Track& track, RecipeContext& context) {
  const int count = context.params.Integer("count", 3, 1, 16);
  const double pitch = context.params.Number("pitch", 1, 0.3, 3);
  const std::string surface = context.params.Word("surface", "wood", {"wood", "felt"});
  double time = 0.004;
  double gap = context.noise.Range(0.05, 0.09);
  // Time, gap and loudness are carried from clack to clack. The unjittered gap shrinks by 0.82 a
  // step (0.07, 0.057, 0.047 s), so even with the largest jitter all gaps together stay under 0.09
  // * 1.2 / 0.18 = 0.6 s, however high `count` is.
  double amplitude = 1.0;
  for (int i = 0; i < count; ++i) {
    AddClack(track, time, pitch, amplitude, context.noise);
    // Only the first impact gets a body thump. The surface affects nothing but this thump's level,
    // so felt and wood share the same clacks.
    if (i == 0) AddThump(track, time, 260 * pitch, 160 * pitch, surface == "wood" ? 0.5 : 0.25, 0.025);
    time += gap * context.noise.Range(0.7, 1.2);
    gap *= 0.82;
    // Loudness falls by a random factor per clack: the third one sits between 0.65 * 0.65 = 0.42
    // and 0.9 * 0.9 = 0.81 of the first.
    amplitude *= context.noise.Range(0.65, 0.9);
  }
}

void RenderCard(Track& track, RecipeContext& context) {
  const std::string action = context.params.Word("action", "flip", {"flip", "slide", "shuffle"});
  // The default count depends on the action, so `action` has to be read first. A slide returns
  // before `count` is used.
  const int count = context.params.Integer("count", action == "shuffle" ? 5 : 1, 1, 12);
  if (action == "slide") {
    Envelope slide;
    slide.attack = 0.03;
    slide.decay = 0.05;
    AddNoise(track, 0, MakeNoise(Kind::BandPass, 1200, 0.8, 0.8, slide, 3200), context.noise);
    // The closing flick starts when the slide's noise has dropped to exp(-0.06 / 0.05), about
    // 0.30, so it is heard over the tail.
    AddCardFlip(track, 0.09, 0.4, context.noise);
    return;
  }
  double time = 0;
  for (int i = 0; i < count; ++i) {
    AddCardFlip(track, time, context.noise.Range(0.7, 1.0), context.noise);
    // Flips start 38 to 55 ms apart while one lasts about 158 ms, so neighbours overlap and blur
    // into a riffle. With five flips the last starts between 0.152 and 0.22 s.
    time += context.noise.Range(0.038, 0.055);
  }
}

void RenderHit(Track& track, RecipeContext& context) {
  const std::string tone = context.params.Word("tone", "flesh", {"flesh", "metal", "heavy"});
  const double pitch = context.params.Number("pitch", 1, 0.3, 3);
  if (tone == "flesh") {
    // The three layers share start time 0 and so fuse into one blow; their decays of 90, 40 and 10
    // ms separate body, smack and click. The click's 2500 centre ignores `pitch`, so a lower blow
    // keeps its sharp edge.
    AddThump(track, 0, 150 * pitch, 55 * pitch, 1.0, 0.09);
    AddNoise(track, 0, MakeNoise(Kind::LowPass, 1200 * pitch, 0.8, 0.6, Pluck(0.001, 0.04)), context.noise);
    AddNoise(track, 0, MakeNoise(Kind::BandPass, 2500, 1.0, 0.35, Pluck(0.0005, 0.01)), context.noise);
  } else if (tone == "metal") {
    AddBell(track, 0, 620 * pitch, 0.6, 0.25, {1.0, 2.41, 3.76, 5.3, 6.9});
    AddNoise(track, 0, MakeNoise(Kind::HighPass, 3000, 0.7, 0.5, Pluck(0.0005, 0.03)), context.noise);
    AddThump(track, 0, 110 * pitch, 70 * pitch, 0.5, 0.05);
  } else {
    // This branch takes the remaining word, "heavy". It has the longest thump decay of the three
    // tones, 0.2 s, and the lowest thump, which runs from 90 to 35 at pitch 1.
    AddThump(track, 0, 90 * pitch, 35 * pitch, 1.0, 0.2);
    NoiseBurst rumble = MakeNoise(Kind::LowPass, 500 * pitch, 0.7, 0.8, Pluck(0.002, 0.12), 150 * pitch);
    rumble.crackle = 0.3;
    AddNoise(track, 0, rumble, context.noise);
  }
}

void RenderSwing(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 1, 0.3, 3);
  const double length = TrackSeconds(track);
  Envelope arc;
  // The swell is sized from the track so that it fits any length: it peaks at 35%, and the
  // remaining 65% is about 5.4 decay times, which leaves under half a percent of the level at the
  // end. A 0.5 s track peaks at 0.175 s.
  arc.attack = length * 0.35;
  arc.decay = length * 0.12;
  AddNoise(track, 0, MakeNoise(Kind::BandPass, 400 * pitch, 1.6, 1.0, arc, 2600 * pitch), context.noise);
  // The same arc drives a much narrower band (q 6.0 against 1.6), which adds a faint whistle that
  // rises and falls with the broad whoosh.
  AddNoise(track, 0, MakeNoise(Kind::BandPass, 900 * pitch, 6.0, 0.3, arc, 4500 * pitch), context.noise);
}

void RenderBite(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 1, 0.3, 3);
  const double length = TrackSeconds(track);
  Tone growl =
      MakeTone(95 * pitch, 0.35, Held(0.02, length * 0.6, 0.08), {1.0, 0.5, 0.33, 0.25, 0.2, 0.16, 0.14});
  growl.vibratoRate = 18;
  growl.vibratoDepth = 0.8;
  AddTone(track, 0, growl);
  // Each snap stacks a click, a short hiss and a softer low crunch. Only the click follows
  // `pitch`; both noise layers keep their frequencies.
  for (double bite : {0.0, 0.11}) {
    AddTone(track, bite, MakeTone(1400 * pitch, 0.7, Pluck(0.0005, 0.01), {1.0, 0.3}));
    AddNoise(track, bite, MakeNoise(Kind::BandPass, 3000, 1.5, 0.5, Pluck(0.0003, 0.008)), context.noise);
    AddNoise(track, bite, MakeNoise(Kind::LowPass, 700, 0.8, 0.7, Pluck(0.003, 0.05)), context.noise);
  }
}

void RenderRoar(Track& track, RecipeContext& context) {
  // Here `pitch` is a frequency, not the multiplier used by the hit, swing, bite and step recipes.
  // The default of 90 makes the voice glide from 108 to 72.
  const double pitch = context.params.Number("pitch", 90, 30, 400);
  const double length = TrackSeconds(track);
  // Voice and breath share this shape so that they swell and fade as one sound. After the hold,
  // 45% of the track is left for a release of 12%, so the level ends near 0.8 * exp(-3.75), about
  // 0.02.
  const Envelope shape = Held(0.08, length * 0.55, length * 0.12, 0.8);
  Tone voice = Glide(MakeTone(pitch * 1.2, 0.8, shape), pitch * 0.8);
  voice.partials = SoftSaw(14);
  voice.vibratoRate = 7;
  voice.vibratoDepth = 0.6;
  voice.detuneCents = 15;
  AddTone(track, 0, voice);
  NoiseBurst breath = MakeNoise(Kind::BandPass, 600, 0.8, 0.5, shape, 300);
  breath.crackle = 0.2;
  AddNoise(track, 0, breath, context.noise);
  // This must stay last: it works on the whole track, so a layer added after it would not be
  // softened.
  Soften(track, 2500);
}

void RenderStep(Track& track, RecipeContext& context) {
  const std::string surface = context.params.Word("surface", "grass", {"grass", "dirt", "stone"});
  const double pitch = context.params.Number("pitch", 1, 0.3, 3);
  // The thump is common to the three surfaces; the branches only choose what is laid over it.
  AddThump(track, 0, 95 * pitch, 60 * pitch, 0.8, 0.035);
  if (surface == "grass") {
    Envelope rustle;
    // The 5 ms rise gives grass a softer onset than dirt (2 ms) or stone (0.5 ms).
    rustle.attack = 0.005;
    rustle.decay = 0.04;
    AddNoise(track, 0, MakeNoise(Kind::BandPass, 1600 * pitch, 0.8, 0.3, rustle), context.noise);
  } else if (surface == "dirt") {
    NoiseBurst crunch = MakeNoise(Kind::LowPass, 900 * pitch, 0.7, 0.7, Pluck(0.002, 0.05));
    crunch.crackle = 0.3;
    AddNoise(track, 0, crunch, context.noise);
  } else {
    AddNoise(track, 0, MakeNoise(Kind::HighPass, 2500, 0.7, 0.5, Pluck(0.0005, 0.012)), context.noise);
    AddTone(track, 0, MakeTone(900 * pitch, 0.3, Pluck(0.0005, 0.01)));
  }
}

void RenderDeath(Track& track, RecipeContext& context) {
  // `pitch` is a frequency here too: the default of 330 falls to 330 * 0.35 = 115.5.
  const double pitch = context.params.Number("pitch", 330, 60, 2000);
  const double length = TrackSeconds(track);
  Tone fall = Glide(MakeTone(pitch, 0.6, Held(0.01, length * 0.6, length * 0.12), {1.0, 0.5, 0.3, 0.2}),
                    pitch * 0.35, length * 0.8);
  fall.vibratoRate = 6;
  fall.vibratoDepth = 0.3;
  AddTone(track, 0, fall);
  AddNoise(track, 0, MakeNoise(Kind::LowPass, 1500, 0.7, 0.3, Held(0.01, length * 0.5, length * 0.12), 300),
           context.noise);
  // The body lands at 55% of the track, but at least 0.4 s before the end when the track allows
  // it, so that the thump can fade to about 4%. A 1 s track gives min(0.55, 0.6) = 0.55, a 0.6 s
  // track min(0.33, 0.2) = 0.2, and one under 0.4 s starts it at 0.
  AddThump(track, std::min(length * 0.55, std::max(0.0, length - 0.4)), 100, 45, 0.8, 0.12);
}

}  // namespace soundgen
