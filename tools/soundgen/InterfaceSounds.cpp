// Interface and economy sounds: clicks, windows, coins, purchases, errors, chimes, fanfares, chests.

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Params.h"
#include "tools/soundgen/RecipeKit.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen {

namespace {

// A soft bell-like note: sine with a touch of FM brightness that fades faster than the note.
void AddChimeNote(Track& track, double start, double frequency, double amplitude, double decay,
                  double brightness) {
  Tone note = MakeTone(frequency, amplitude, Pluck(0.003, decay), {1.0, 0.18});
  note.fmRatio = 3.5;
  // With brightness 0.3 and decay 0.3 the FM index is 0.6 and its decay 0.09 s. Tying the latter
  // to `decay` keeps the bright start in proportion for short and long notes alike.
  note.fmIndex = brightness * 2.0;
  note.fmIndexDecay = decay * 0.3;
  AddTone(track, start, note);
}

// A coin is two strikes 70 ms apart, the second five semitones higher (988 becomes about 1319) and
// four times as long in decay. By then the first has fallen to about 0.18 of its peak, so the
// higher note stands out. A quiet bell at double the second pitch adds shimmer.
void AddCoinPing(Track& track, double start, double pitch, double amplitude) {
  AddTone(track, start, MakeTone(pitch, amplitude * 0.8, Pluck(0.002, 0.04), {1.0, 0.0, 0.3, 0.0, 0.12}));
  const double second = Semitones(pitch, 5);
  AddTone(track, start + 0.07, MakeTone(second, amplitude, Pluck(0.002, 0.16), {1.0, 0.0, 0.25, 0.0, 0.08}));
  AddBell(track, start + 0.07, second * 2, amplitude * 0.25, 0.18);
}

// A brass-like voice: several harmonics, a gentle swell and a slow vibrato.
void AddBrassNote(Track& track, double start, double frequency, double amplitude, double hold) {
  Tone note =
      MakeTone(frequency, amplitude, Held(0.025, hold, 0.12, 0.75), {1.0, 0.6, 0.45, 0.3, 0.2, 0.12, 0.07});
  // Held fixes the decay at 0.15, so a slower settling from the peak to the 0.75 sustain has to be
  // set afterwards. Held also raises a `hold` shorter than the 0.025 attack up to that attack.
  note.envelope.decay = 0.2;
  note.vibratoRate = 5.0;
  note.vibratoDepth = 0.06;
  note.detuneCents = 5;
  AddTone(track, start, note);
}

// `length` is the held part only, and the release comes on top: with 0.32 the tone counts as
// audible until 0.32 + 7 * 0.05 = 0.67 s. Callers need a track with room for that tail, or must
// accept losing it.
void AddWoodCreak(Track& track, double start, double length, double pitch, Noise& noise) {
  Tone creak = Glide(MakeTone(pitch, 0.3, Held(0.03, length, 0.05), {1.0, 0.6, 0.45, 0.35, 0.25, 0.2, 0.12}),
                     pitch * 1.35);
  creak.vibratoRate = 11;
  creak.vibratoDepth = 1.2;
  AddTone(track, start, creak);
  NoiseBurst grain = MakeNoise(Kind::BandPass, 900, 3.0, 0.5, Held(0.02, length, 0.04));
  grain.crackle = 0.6;
  AddNoise(track, start, grain, noise);
}

// The tone drops an octave, for instance 180 to 90, while a quieter noise burst with a shorter
// decay marks the contact.
void AddThunk(Track& track, double start, double frequency, double amplitude, Noise& noise) {
  AddTone(track, start,
          Glide(MakeTone(frequency, amplitude, Pluck(0.002, 0.06), {1.0, 0.3}), frequency * 0.5, 0.06));
  AddNoise(track, start, MakeNoise(Kind::LowPass, 1200, 0.7, amplitude * 0.5, Pluck(0.001, 0.025)), noise);
}

}  // namespace

void RenderClick(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 1800, 200, 8000);
  AddTone(track, 0, Glide(MakeTone(pitch, 1.0, Pluck(0.0008, 0.012), {1.0, 0.25}), pitch * 0.7, 0.02));
  // The noise follows the tone at 2.2 times its pitch, 3960 for the default. Even the top pitch of
  // 8000 gives 17600, still under BiquadFilter's ceiling of 19845.
  AddNoise(track, 0, MakeNoise(Kind::BandPass, pitch * 2.2, 1.2, 0.8, Pluck(0.0003, 0.004)), context.noise);
  if (context.params.Word("chime", "no", {"no", "yes"}) == "yes") {
    // The optional chime is an octave below the click and starts 10 ms later, when most of the
    // click has passed.
    AddChimeNote(track, 0.01, pitch * 0.5, 0.35, 0.12, 0.3);
  }
}

void RenderWindow(Track& track, RecipeContext& context) {
  // Opening and closing mirror each other: this flag swaps both the two noise frequencies and the
  // order of the two notes. At the default pitch opening plays 660 then about 989, and closing the
  // reverse.
  const bool opening = context.params.Word("direction", "open", {"open", "close"}) == "open";
  const double pitch = context.params.Number("pitch", 660, 100, 4000);
  const double length = TrackSeconds(track);
  Envelope swell;
  // The swell scales with the track and is down to about 2% at its end, while the notes keep fixed
  // starts of 0.03 and 0.09 s.
  swell.attack = length * 0.3;
  swell.decay = length * 0.18;
  AddNoise(track, 0, MakeNoise(Kind::BandPass, opening ? 500 : 2600, 1.4, 0.45, swell, opening ? 2600 : 500),
           context.noise);
  const double low = pitch;
  const double high = Semitones(pitch, 7);
  AddChimeNote(track, 0.03, opening ? low : high, 0.5, 0.18, 0.35);
  AddChimeNote(track, 0.09, opening ? high : low, 0.45, 0.22, 0.35);
}

void RenderCoin(Track& track, RecipeContext& context) {
  AddCoinPing(track, 0, context.params.Number("pitch", 988, 200, 4000), 1.0);
}

void RenderBuy(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 988, 200, 4000);
  AddThunk(track, 0, 180, 0.7, context.noise);
  // The pings interlock: each has a second strike 0.07 s after its first, so this one's falls at
  // 0.10, together with the first strike of the next ping. The result is three onsets, at 0.03,
  // 0.10 and 0.17, before the closing notes at 0.22.
  AddCoinPing(track, 0.03, pitch, 0.7);
  AddCoinPing(track, 0.10, Semitones(pitch, 4), 0.6);
  AddChimeNote(track, 0.22, Semitones(pitch, 12), 0.45, 0.35, 0.4);
  AddChimeNote(track, 0.22, Semitones(pitch, 16), 0.3, 0.35, 0.4);
}

void RenderError(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 196, 60, 1000);
  // Every second partial is zero and the others follow 1/n, as in a square wave, which gives the
  // hollow buzz. The named list keeps its values alive for both calls below.
  const std::initializer_list<double> buzz{1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14};
  AddTone(track, 0, MakeTone(pitch, 0.8, Held(0.006, 0.08, 0.03), buzz));
  // The second buzz is a semitone lower and held longer (196 then about 185), so the pair sinks.
  // It starts 0.05 s into the first one's release, which has fallen to about 0.19.
  AddTone(track, 0.13, MakeTone(Semitones(pitch, -1), 0.8, Held(0.006, 0.11, 0.04), buzz));
}

void RenderChime(Track& track, RecipeContext& context) {
  const double pitch = context.params.Number("pitch", 784, 100, 5000);
  const auto notes = context.params.Numbers("notes", {0, 4, 7}, -24, 36);
  const double spacing = context.params.Number("spacing", 0.06, 0, 1);
  const double decay = context.params.Number("decay", 0.3, 0.02, 3);
  const double brightness = context.params.Number("bright", 0.3, 0, 2);
  // Notes are semitone offsets from `pitch`, started in list order: the defaults begin at 0, 0.06
  // and 0.12 s. A spacing of 0 turns them into a chord, and an empty list adds nothing.
  for (std::size_t i = 0; i < notes.size(); ++i) {
    AddChimeNote(track, spacing * static_cast<double>(i), Semitones(pitch, notes[i]), 0.6, decay, brightness);
  }
}

void RenderFanfare(Track& track, RecipeContext& context) {
  const std::string kind = context.params.Word("kind", "win", {"win", "lose", "start"});
  const double pitch = context.params.Number("pitch", 392, 60, 2000);
  const double length = TrackSeconds(track);
  if (kind == "win") {
    // Each of the three rising notes is held for 80% of a step, and its release runs under the
    // next one.
    const double step = 0.12;
    for (int i = 0; i < 3; ++i)
      AddBrassNote(track, step * i, Semitones(pitch, i == 0 ? 0 : i == 1 ? 4 : 7), 0.55, step * 0.8);
    // The final chord starts at 0.36 s and is held until 0.6 s before the end, which leaves five
    // release times of 0.12 s to fade. A 2 s track holds it for 1.04 s; below 1.06 s the 0.1
    // minimum applies.
    const double hold = std::max(0.1, length - 3 * step - 0.6);
    AddBrassNote(track, 3 * step, Semitones(pitch, 12), 0.6, hold);
    for (double chordNote : {0.0, 4.0, 7.0})
      AddBrassNote(track, 3 * step, Semitones(pitch, chordNote), 0.25, hold);
    // Four bells climb in equal steps of four semitones (24, 28, 32, 36) over the start of the
    // chord, 50 ms apart.
    for (int i = 0; i < 4; ++i) {
      AddBell(track, 3 * step + 0.05 * i, Semitones(pitch, 24 + 4 * i), 0.15, 0.5);
    }
  } else if (kind == "lose") {
    const double step = 0.32;
    const double notes[] = {7, 3, 0};
    for (int i = 0; i < 3; ++i) AddBrassNote(track, step * i, Semitones(pitch, notes[i]), 0.5, step * 0.85);
    // The same scheme with slower steps: the last chord starts at 0.96 s and keeps 0.7 s for its
    // tail, so a 2.5 s track holds it for 0.84 s.
    const double hold = std::max(0.1, length - 3 * step - 0.7);
    AddBrassNote(track, 3 * step, Semitones(pitch, -5), 0.55, hold);
    AddBrassNote(track, 3 * step, Semitones(pitch, -2), 0.3, hold);
    AddBrassNote(track, 3 * step, Semitones(pitch, -9), 0.3, hold);
  } else {
    AddTone(track, 0, Glide(MakeTone(90, 0.9, Pluck(0.003, 0.16)), 45, 0.12));
    AddNoise(track, 0, MakeNoise(Kind::LowPass, 700, 0.7, 0.4, Pluck(0.002, 0.08)), context.noise);
    AddBrassNote(track, 0.02, pitch, 0.5, 0.12);
    // The second note starts at 0.2, so subtracting 0.55 ends its hold 0.35 s before the track
    // does.
    AddBrassNote(track, 0.2, Semitones(pitch, 7), 0.55, std::max(0.1, length - 0.55));
  }
}

void RenderChest(Track& track, RecipeContext& context) {
  const bool mimic = context.params.Word("kind", "open", {"open", "mimic"}) == "mimic";
  const double pitch = context.params.Number("pitch", 1568, 200, 5000);
  // The mimic ignores `pitch` and uses fixed frequencies; only the sparkle of an ordinary chest
  // follows it.
  if (mimic) {
    AddWoodCreak(track, 0, 0.18, 150, context.noise);
    Tone growl = MakeTone(85, 0.5, Held(0.03, 0.3, 0.1), {1.0, 0.6, 0.45, 0.35, 0.3, 0.25, 0.2, 0.15, 0.1});
    growl.vibratoRate = 17;
    growl.vibratoDepth = 1.5;
    AddTone(track, 0.15, growl);
    // Both snaps fall inside the growl, which starts at 0.15 and is held until 0.45.
    for (double bite : {0.2, 0.34}) {
      AddTone(track, bite, MakeTone(1300, 0.6, Pluck(0.0005, 0.012), {1.0, 0.3}));
      AddNoise(track, bite, MakeNoise(Kind::LowPass, 800, 0.8, 0.8, Pluck(0.002, 0.05)), context.noise);
    }
    return;
  }
  AddWoodCreak(track, 0, 0.32, 140, context.noise);
  // The lid's thunk comes just after the creak's hold ends at 0.32, and the sparkle follows from
  // 0.4 on.
  AddThunk(track, 0.35, 120, 0.8, context.noise);
  const double sparkle[] = {0, 4, 7, 12, 16};
  // The bound must match the number of entries in `sparkle`. The starts run from 0.4 to 0.6 s.
  for (int i = 0; i < 5; ++i)
    AddChimeNote(track, 0.4 + 0.05 * i, Semitones(pitch, sparkle[i]), 0.35, 0.4, 0.5);
}

}  // namespace soundgen
