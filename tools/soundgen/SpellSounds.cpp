// Spells and potions: heals, armour, spikes, the elements of magic, drinking and picking up potions.

#include <algorithm>
#include <string_view>

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Params.h"
#include "tools/soundgen/RecipeKit.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen {

namespace {

// Both RenderMagic and RenderPotion check their element against this list. Every name but "stun"
// is tested for in AddSpell, whose final else plays stun, so a new name added here without a
// branch there would sound like stun.
const std::initializer_list<std::string_view> kElements{"arcane", "mana",   "cold",  "fire",   "poison",
                                                        "curse",  "dark",   "light", "shield", "clean",
                                                        "weak",   "morale", "stun"};

// Each bell takes two draws, so changing `count` also shifts the random values of whatever uses
// the same noise afterwards.
void AddSparkles(Track& track, double start, double length, int count, double amplitude, Noise& noise) {
  for (int i = 0; i < count; ++i) {
    AddBell(track, start + noise.Range(0, length), noise.Range(2000, 5000), amplitude, 0.12, {1.0, 2.76});
  }
}

// The upward glide makes the bubble: one at 300 Hz ends at 540 Hz.
void AddBubble(Track& track, double start, double frequency, double amplitude) {
  AddTone(track, start, Glide(MakeTone(frequency, amplitude, Pluck(0.002, 0.025)), frequency * 1.8, 0.03));
}

// `glideTo` is a ratio, not a frequency: 0.8 takes a drone from 330 Hz down to 264 Hz. Two of the
// envelope times scale with `length`, so longer spells get longer drones.
void AddDrone(Track& track, double start, double frequency, double amplitude, double length, double glideTo) {
  Tone drone = Glide(MakeTone(frequency, amplitude, Held(0.05, length * 0.6, length * 0.15), {1.0, 0.5, 0.3}),
                     frequency * glideTo);
  drone.vibratoRate = 5;
  drone.vibratoDepth = 0.2;
  AddTone(track, start, drone);
}

// One spell of an element, starting at `start` and lasting about `length` seconds.
void AddSpell(Track& track, double start, double length, std::string_view element, double pitch,
              Noise& noise) {
  if (element == "arcane" || element == "mana") {
    Tone sweep = Glide(MakeTone(pitch, 0.5, Held(0.02, length * 0.5, length * 0.2)), pitch * 2);
    sweep.fmRatio = 1.5;
    sweep.fmIndex = 3;
    sweep.fmIndexDecay = 0.2;
    AddTone(track, start, sweep);
    if (element == "mana") {
      // Semitones above twice the pitch: a root, a fifth, an octave and the fifth above it. With a
      // pitch of 660 the bells ring at about 1320, 1978, 2640 and 3956 Hz.
      const double steps[] = {0, 7, 12, 19};
      for (int i = 0; i < 4; ++i) {
        AddBell(track, start + 0.06 * i, Semitones(pitch * 2, steps[i]), 0.25, 0.3, {1.0, 2.0, 3.0});
      }
    }
    // Shared by arcane and mana. The sparkles start within the first 70% of the spell, which
    // leaves them time to ring out.
    AddSparkles(track, start, length * 0.7, 6, 0.18, noise);
  } else if (element == "cold") {
    const double steps[] = {0, 5, 9, 14, 12};
    for (int i = 0; i < 5; ++i) {
      // The random delay of up to 20 ms is shorter than the 45 ms spacing, so the bells sound
      // uneven but keep their order. The last step falls back from 14 to 12 semitones.
      AddBell(track, start + 0.045 * i + noise.Range(0, 0.02), Semitones(pitch * 4, steps[i]), 0.3, 0.5);
    }
    Envelope air;
    air.attack = length * 0.3;
    air.decay = length * 0.2;
    AddNoise(track, start, MakeNoise(Kind::HighPass, 5000, 0.7, 0.15, air), noise);
  } else if (element == "fire") {
    Envelope whoosh;
    whoosh.attack = 0.05;
    whoosh.decay = length * 0.3;
    // The low-pass opens from 600 to 2500 Hz, so the flame grows brighter. This branch uses fixed
    // and random frequencies and leaves `pitch` aside.
    NoiseBurst flame = MakeNoise(Kind::LowPass, 600, 0.8, 0.7, whoosh, 2500);
    flame.crackle = 0.4;
    AddNoise(track, start, flame, noise);
    // Ten very short noise bursts at random times and frequencies add separate crackles on top of
    // the steady flame.
    for (int i = 0; i < 10; ++i) {
      AddNoise(track, start + noise.Range(0, length * 0.7),
               MakeNoise(Kind::BandPass, noise.Range(1500, 4000), 1.5, 0.35, Pluck(0.0003, 0.004)), noise);
    }
  } else if (element == "poison") {
    // Nine bubbles at random times overlap into a simmer, above a low bed of noise that starts
    // with the spell.
    for (int i = 0; i < 9; ++i)
      AddBubble(track, start + noise.Range(0, length * 0.7), noise.Range(300, 700), 0.45);
    AddNoise(track, start, MakeNoise(Kind::LowPass, 400, 0.8, 0.3, Held(0.03, length * 0.5, length * 0.15)),
             noise);
  } else if (element == "curse" || element == "dark") {
    // Dark lies an octave below curse: a pitch of 660 gives 165 Hz against 330 Hz.
    const double base = pitch * (element == "dark" ? 0.25 : 0.5);
    AddDrone(track, start, base, 0.4, length, 0.8);
    // A ratio of 1.414 is close to six semitones, a tritone, which makes the pair dissonant. Both
    // drones fall by the same factor, so the interval holds throughout the slide.
    AddDrone(track, start, base * 1.414, 0.35, length, 0.8);
    AddNoise(track, start, MakeNoise(Kind::LowPass, 400, 0.8, 0.2, Held(0.05, length * 0.6, length * 0.15)),
             noise);
  } else if (element == "light") {
    // Three parts make the strike: a crackling noise sweeping from 2000 down to 600 Hz, a
    // modulated tone dropping from 1200 to 200 Hz, and a 60 Hz rumble 20 ms later.
    NoiseBurst zap = MakeNoise(Kind::BandPass, 2000, 0.9, 0.8, Pluck(0.001, 0.12), 600);
    zap.crackle = 0.6;
    AddNoise(track, start, zap, noise);
    Tone strike = Glide(MakeTone(1200, 0.4, Pluck(0.001, 0.1)), 200);
    strike.fmRatio = 2.7;
    strike.fmIndex = 5;
    AddTone(track, start, strike);
    // The rumble's second time grows with the spell up to one second: a length of 0.5 gives 0.15,
    // while 2 still gives 0.3.
    AddTone(track, start + 0.02, MakeTone(60, 0.6, Pluck(0.01, 0.3 * std::min(1.0, length))));
  } else if (element == "shield") {
    // Rises one octave over half the spell. The bell below enters at 45% of the length, just
    // before the glide is due to arrive, and sounds an octave above its end.
    Tone rise = Glide(MakeTone(pitch, 0.4, Held(0.05, length * 0.5, length * 0.25), {1.0, 0.5, 0.25}),
                      pitch * 2, length * 0.5);
    rise.detuneCents = 8;
    AddTone(track, start, rise);
    AddBell(track, start + length * 0.45, pitch * 4, 0.3, 0.5);
  } else if (element == "clean") {
    for (int i = 0; i < 12; ++i) {
      // Falls from 3000 Hz at i = 0 to 1000 Hz at i = 11. The power makes each bell about 0.905
      // times the one before, so the steps sound equal, which a linear fall would not.
      AddBell(track, start + 0.03 * i, 3000 * std::pow(1000.0 / 3000.0, i / 11.0), 0.2, 0.15, {1.0, 2.76});
    }
    Envelope swish;
    swish.attack = length * 0.2;
    swish.decay = length * 0.15;
    AddNoise(track, start, MakeNoise(Kind::HighPass, 4000, 0.7, 0.3, swish), noise);
  } else if (element == "weak") {
    // Sinks to 0.7 of the starting pitch with a slow vibrato, so a pitch of 660 ends at 462 Hz.
    Tone sag =
        Glide(MakeTone(pitch, 0.5, Held(0.03, length * 0.6, length * 0.15), {1.0, 0.6, 0.3}), pitch * 0.7);
    sag.vibratoRate = 4;
    sag.vibratoDepth = 0.4;
    AddTone(track, start, sag);
  } else if (element == "morale") {
    const std::initializer_list<double> horn{1.0, 0.5, 0.3, 0.15};
    AddTone(track, start, MakeTone(pitch, 0.5, Held(0.02, 0.12, 0.06), horn));
    // The second horn note enters 160 ms after the first and three semitones lower: 660 Hz is
    // followed by about 555 Hz.
    AddTone(track, start + 0.16,
            MakeTone(Semitones(pitch, -3), 0.5, Held(0.02, length * 0.4, length * 0.15), horn));
    AddTone(track, start, Glide(MakeTone(110, 0.5, Pluck(0.002, 0.08)), 60, 0.08));
  } else {  // stun: a knock and stars circling the head
    AddTone(track, start, Glide(MakeTone(300, 0.7, Pluck(0.002, 0.08), {1.0, 0.3}), 150, 0.08));
    // The twinkles climb through 2000, 2300 and 2600 Hz at 0.1, 0.18 and 0.26 seconds, after the
    // knock has begun.
    for (int i = 0; i < 3; ++i) {
      Tone twinkle = MakeTone(2000 + 300 * i, 0.25, Pluck(0.003, 0.08));
      twinkle.vibratoRate = 14;
      twinkle.vibratoDepth = 1.0;
      AddTone(track, start + 0.1 + 0.08 * i, twinkle);
    }
  }
}

}  // namespace

void RenderHeal(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 523.25, 100, 3000);
  // A major chord with its octave, played upwards 70 ms apart: the default pitch gives about 523,
  // 659, 784 and 1047 Hz.
  const double steps[] = {0, 4, 7, 12};
  for (int i = 0; i < 4; ++i) {
    Tone note = MakeTone(Semitones(pitch, steps[i]), 0.5, Pluck(0.004, 0.35), {1.0, 0.2});
    note.fmRatio = 2;
    note.fmIndex = 0.8;
    note.fmIndexDecay = 0.1;
    AddTone(track, 0.07 * i, note);
  }
  Envelope shimmer;
  shimmer.attack = 0.15;
  shimmer.decay = 0.15;
  AddNoise(track, 0, MakeNoise(Kind::HighPass, 6000, 0.7, 0.12, shimmer), context.noise);
  // Enters together with the last note, at 3 * 0.07 = 0.21 seconds, and an octave above it.
  AddBell(track, 0.21, pitch * 4, 0.2, 0.5);
}

void RenderArmour(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 440, 100, 3000);
  // Partials off the whole-number harmonics give a metallic ring. It begins 10 ms after the noise
  // and the low thud, so the impact is heard first.
  AddBell(track, 0.01, pitch * 2, 0.5, 0.45, {1.0, 1.51, 2.25, 2.9, 4.1});
  AddNoise(track, 0, MakeNoise(Kind::HighPass, 4000, 0.7, 0.3, Pluck(0.001, 0.06), 8000), context.noise);
  AddTone(track, 0, Glide(MakeTone(120, 0.6, Pluck(0.002, 0.06), {1.0, 0.3}), 80, 0.06));
}

void RenderSpikes(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 2400, 300, 8000);
  Envelope scrape;
  scrape.attack = 0.01;
  scrape.decay = 0.08;
  AddNoise(track, 0, MakeNoise(Kind::BandPass, 3000, 3.0, 0.6, scrape, 6500), context.noise);
  // At the default pitch, bells at 2400, 2688 and 2976 Hz follow each other 50 ms apart over the
  // rising scrape.
  for (int i = 0; i < 3; ++i) AddBell(track, 0.05 * i, pitch * (1 + 0.12 * i), 0.3, 0.08);
}

void RenderMagic(Track& track, RecipeContext& context) {
  const std::string element = context.params.Word("element", "arcane", kElements);
  const double pitch = context.params.Number("pitch", 660, 60, 4000);
  // The spell is given 80% of the track, so a one-second clip leaves 0.2 seconds for tails that
  // outlast its nominal length.
  AddSpell(track, 0, TrackSeconds(track) * 0.8, element, pitch, context.noise);
}

void RenderPotion(Track& track, RecipeContext& context) {
  const std::string action = context.params.Word("action", "drink", {"drink", "pickup"});
  // Pickup returns before `element` and `pitch` are read, so giving either with it makes
  // CheckAllUsed report the key as having no effect.
  if (action == "pickup") {
    AddBell(track, 0, 2600, 0.5, 0.15, {1.0, 1.58, 2.3});
    AddBell(track, 0.07, 3100, 0.3, 0.12, {1.0, 1.58, 2.3});
    Envelope slosh;
    slosh.attack = 0.03;
    slosh.decay = 0.08;
    AddNoise(track, 0, MakeNoise(Kind::LowPass, 800, 0.8, 0.3, slosh), context.noise);
    return;
  }
  const std::string element = context.params.Word("element", "arcane", kElements);
  const double pitch = context.params.Number("pitch", 660, 60, 4000);
  AddTone(track, 0, Glide(MakeTone(600, 0.5, Pluck(0.001, 0.02)), 300, 0.02));
  AddNoise(track, 0, MakeNoise(Kind::BandPass, 2000, 1.0, 0.4, Pluck(0.0005, 0.01)), context.noise);
  // Gulps at 0.06, 0.16 and 0.26 seconds start at 250, 290 and 330 Hz, each gliding up. The spell
  // follows at 0.36, one more step of the same rhythm.
  for (int i = 0; i < 3; ++i) AddBubble(track, 0.06 + 0.1 * i, 250 + 40 * i, 0.6);
  const double start = 0.36;
  // The floor of 0.1 keeps the length positive on short tracks: 0.3 seconds would give (0.3 -
  // 0.36) * 0.8 = -0.048, while one second gives 0.512.
  AddSpell(track, start, std::max(0.1, (TrackSeconds(track) - start) * 0.8), element, pitch, context.noise);
}

}  // namespace soundgen
