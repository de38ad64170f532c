// Music layers: each map level's song is split into layers (bass, pad, arpeggio, melody, percussion...)
// that share one tempo, harmony and loop length, so the game can fade them in over each other.

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Params.h"
#include "tools/soundgen/RecipeKit.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/SignalOps.h"
#include "tools/soundgen/Song.h"
#include "tools/soundgen/SoundList.h"

namespace soundgen {

namespace {

// Moves a MIDI note by octaves into [low, low + 12).
int IntoRange(int note, int low) {
  while (note < low) note += 12;
  while (note >= low + 12) note -= 12;
  // Note 30 with `low` 38 rises to 42, and note 50 drops to 38, since the upper bound is excluded.
  return note;
}

// The chord's notes upwards from `low`: each note above the one before it.
std::vector<int> AscendingVoicing(const Song& song, const std::vector<int>& steps, int low) {
  std::vector<int> notes;
  for (int step : steps) {
    // Each note is first folded into the octave above `low`, then lifted until it passes the
    // previous one. Notes 60, 64, 67 with `low` 55 fold to 60, 64, 55, and the last is raised back
    // to 67. The result can therefore reach beyond low + 12.
    int note = IntoRange(song.ScaleNote(step), low);
    while (!notes.empty() && note <= notes.back()) note += 12;
    notes.push_back(note);
  }
  return notes;
}

void RenderBass(Track& track, const Song& song) {
  const double beat = song.BeatSeconds();
  for (int bar = 0; bar < song.bars; ++bar) {
    const int rootStep = song.ChordRootStep(bar);
    const int root = IntoRange(song.ScaleNote(rootStep), 38);
    // The fifth is taken four scale steps up, so it follows the song's scale, and using `root` as
    // the lower bound keeps it from falling beneath the root.
    const int fifth = IntoRange(song.ScaleNote(rootStep + 4), root);
    const double barStart = song.BeatTime(bar * song.beatsPerBar);
    // Positions and lengths are in beats from the start of the bar; they are turned into seconds
    // only when the tone is added.
    struct Hit {
      double beat;
      int note;
      double length;
    };
    std::vector<Hit> hits;
    if (song.beatsPerBar == 3) {
      hits = {{0, root, 2.6}};
    } else {
      // Holds end before the next hit: 0 + 1.6 is short of 2, 2 + 1.2 short of 3.5, and 3.5 + 0.45
      // short of the next bar. Any metre other than three beats gets this four-beat pattern.
      hits = {{0, root, 1.6}, {2, fifth, 1.2}, {3.5, root, 0.45}};
    }
    for (const Hit& hit : hits) {
      Tone note = MakeTone(MidiToFrequency(hit.note), 0.9, Held(0.008, hit.length * beat, 0.08, 0.55),
                           {1.0, 0.45, 0.2, 0.1});
      note.envelope.decay = 0.3;
      AddTone(track, barStart + hit.beat * beat, note);
    }
  }
}

void RenderPad(Track& track, const Song& song) {
  const double barLength = song.BeatTime(song.beatsPerBar);
  for (int bar = 0; bar < song.bars; ++bar) {
    for (int note : AscendingVoicing(song, song.ChordSteps(bar), 55)) {
      Tone voice =
          MakeTone(MidiToFrequency(note), 0.3, Held(0.35, barLength, 0.6), {1.0, 0.5, 0.33, 0.2, 0.12});
      voice.detuneCents = 7;
      AddTone(track, bar * barLength, voice);
    }
  }
}

void RenderArpeggio(Track& track, const Song& song) {
  const double beat = song.BeatSeconds();
  const int pattern[] = {0, 1, 2, 3, 2, 1};
  // The index runs on across bars. In three-beat bars the six eighths match the pattern, so each
  // bar starts at its beginning; with eight eighths the second bar starts at entry 8 % 6 = 2, and
  // the figure shifts against the bar.
  int index = 0;
  for (int bar = 0; bar < song.bars; ++bar) {
    std::vector<int> notes = AscendingVoicing(song, song.ChordSteps(bar), 62);
    // The pattern reaches entry 3, so a triad needs this fourth note, its lowest note an octave
    // up. The lookup below relies on ChordSteps giving at least three steps.
    notes.push_back(notes.front() + 12);
    for (int eighth = 0; eighth < song.beatsPerBar * 2; ++eighth, ++index) {
      const int note = notes[static_cast<std::size_t>(pattern[index % 6])];
      Tone pluck = MakeTone(MidiToFrequency(note), eighth % 2 == 0 ? 0.35 : 0.25, Pluck(0.003, 0.16));
      pluck.fmRatio = 2;
      pluck.fmIndex = 1.6;
      pluck.fmIndexDecay = 0.08;
      AddTone(track, song.BeatTime(bar * song.beatsPerBar + eighth * 0.5), pluck);
    }
  }
  // The echo is added once, after the last pluck, because it takes the whole track. Its delay is
  // three quarters of a beat, so repeats fall between the eighths.
  AddEcho(track, beat * 0.75, 0.3, 0.35);
}

// The chord tone of a bar nearest to `step` but not on it, inside [low, high], so each bar moves the line.
int NearestChordTone(const Song& song, int bar, int step, int low, int high) {
  int best = step;
  int bestDistance = 100;
  for (int chordStep : song.ChordSteps(bar)) {
    // Chord steps are tried in five octaves of seven scale steps. With step 7, chord steps 0, 2, 4
    // and the range 2 to 11, step 7 itself is skipped for its zero distance, and 9 wins at
    // distance 2 over 4 at distance 3. On a tie the first one found stays; if nothing fits, `step`
    // is returned unchanged.
    for (int octave = -14; octave <= 14; octave += 7) {
      const int candidate = chordStep + octave;
      const int distance = std::abs(candidate - step);
      if (candidate >= low && candidate <= high && distance > 0 && distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
  }
  return best;
}

// A singable line: a phrase in the first half of the song that the second half answers with the same
// rhythm and contour over its own chords; chord tones on each bar's first beat, steps between them, rests
// now and then, and a long tonic to close the loop.
void RenderMelody(Track& track, const Song& song) {
  // The melody has its own generator, seeded from the song alone, so the tune does not depend on
  // which parts were rendered before it or on the noise they used.
  Noise noise(song.seed * 7919 + 17);
  const double beat = song.BeatSeconds();
  // The lengths in each pattern add up to the beats of its bar, three or four. A new pattern must
  // do the same, or its notes will leave a gap or run into the next bar.
  const std::vector<std::vector<double>> rhythms =
      song.beatsPerBar == 3
          ? std::vector<std::vector<double>>{{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}}
          : std::vector<std::vector<double>>{
                {1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {2, 1, 1}, {1, 0.5, 0.5, 2}, {1, 1, 2}};
  struct BarShape {
    std::size_t rhythm;
    std::vector<int> moves;
    std::vector<bool> rests;
  };
  // Eight bars give a phrase of four. The minimum of 1 keeps `bar % phrase` valid for a one-bar
  // song.
  const int phrase = std::max(1, song.bars / 2);
  std::vector<BarShape> shapes;
  for (int bar = 0; bar < phrase; ++bar) {
    BarShape shape{static_cast<std::size_t>(noise.Integer(0, static_cast<int>(rhythms.size()) - 1)), {}, {}};
    for (std::size_t i = 0; i < rhythms[shape.rhythm].size(); ++i) {
      // Single steps fill four of the six entries, so the line moves mostly by neighbours. There
      // is no zero, so a note repeats within a bar only when the clamp stops it at the edge of the
      // range.
      const int moves[] = {-2, -1, -1, 1, 1, 2};
      // The move drawn for a bar's first note is never read, because that note comes from the
      // chord. Removing the draw would still change the tune, since later draws would shift.
      shape.moves.push_back(moves[noise.Integer(0, 5)]);
      shape.rests.push_back(i > 0 && noise.Next() > 0.75);
    }
    shapes.push_back(shape);
  }
  // These limits are scale steps, not MIDI notes. The line starts and ends on step 7, one octave
  // above step 0.
  const int low = 2;
  const int high = 11;
  int step = 7;
  for (int bar = 0; bar < song.bars; ++bar) {
    const bool last = bar == song.bars - 1;
    const BarShape& shape = shapes[static_cast<std::size_t>(bar % phrase)];
    // The last bar replaces its rhythm with one note as long as the bar. Otherwise the rhythm is
    // the shape's own, so `i` always fits its moves and rests.
    const std::vector<double> rhythm =
        last ? std::vector<double>{static_cast<double>(song.beatsPerBar)} : rhythms[shape.rhythm];
    double position = bar * song.beatsPerBar;
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
      if (i == 0) {
        step = last ? 7 : NearestChordTone(song, bar, step, low, high);
      } else {
        step = std::clamp(step + shape.moves[i], low, high);
      }
      // A rest leaves out only the sound: the step has already moved and the position still
      // advances, so the contour and timing of later notes stay the same.
      if (last || !shape.rests[i]) {
        Tone flute = MakeTone(MidiToFrequency(song.ScaleNote(step)), 0.5,
                              Held(0.04, rhythm[i] * beat * 0.9, 0.12, 0.8), {1.0, 0.3, 0.12, 0.05});
        flute.envelope.decay = 0.25;
        flute.vibratoRate = 5;
        flute.vibratoDepth = 0.12;
        AddTone(track, song.BeatTime(position), flute);
      }
      position += rhythm[i];
    }
  }
  AddEcho(track, beat * 0.75, 0.25, 0.3);
}

// The falling tone is the drum's body; the 5 ms noise burst at a fifth of its level gives the
// beater's click.
void AddKick(Track& track, double time, double amplitude, Noise& noise) {
  AddTone(track, time, Glide(MakeTone(120, amplitude, Pluck(0.002, 0.16)), 45, 0.07));
  AddNoise(track, time, MakeNoise(Kind::LowPass, 2000, 0.7, amplitude * 0.2, Pluck(0.0005, 0.005)), noise);
}

void AddSnare(Track& track, double time, double amplitude, Noise& noise) {
  AddNoise(track, time, MakeNoise(Kind::BandPass, 1800, 0.8, amplitude, Pluck(0.001, 0.09)), noise);
  AddTone(track, time, MakeTone(190, amplitude * 0.7, Pluck(0.001, 0.05)));
}

void AddHat(Track& track, double time, double amplitude, Noise& noise) {
  AddNoise(track, time, MakeNoise(Kind::HighPass, 7500, 0.7, amplitude, Pluck(0.0005, 0.025)), noise);
}

void AddTom(Track& track, double time, double frequency, double amplitude) {
  AddTone(track, time,
          Glide(MakeTone(frequency, amplitude, Pluck(0.003, 0.22), {1.0, 0.2}), frequency * 0.8, 0.2));
}

void RenderDrums(Track& track, const Song& song, Noise& noise) {
  for (int bar = 0; bar < song.bars; ++bar) {
    // Beats are counted from zero here, so start + 1 is the second beat of the bar.
    const double start = bar * song.beatsPerBar;
    AddKick(track, song.BeatTime(start), 1.0, noise);
    if (song.beatsPerBar == 3) {
      AddSnare(track, song.BeatTime(start + 1), 0.3, noise);
      AddSnare(track, song.BeatTime(start + 2), 0.3, noise);
    } else {
      AddKick(track, song.BeatTime(start + 2), 0.9, noise);
      // Every second bar gets an extra, softer kick half a beat after the one on beat 2, so the
      // groove spans two bars.
      if (bar % 2 == 1) AddKick(track, song.BeatTime(start + 2.5), 0.6, noise);
      AddSnare(track, song.BeatTime(start + 1), 0.55, noise);
      AddSnare(track, song.BeatTime(start + 3), 0.55, noise);
    }
    for (int half = 0; half < song.beatsPerBar * 2; ++half) {
      // Odd halves lie between the beats and are the louder ones, 0.25 against 0.15, which keeps
      // the hats clear of the kicks and snares on the beat.
      AddHat(track, song.BeatTime(start + half * 0.5), half % 2 == 1 ? 0.25 : 0.15, noise);
    }
  }
}

void RenderShaker(Track& track, const Song& song, Noise& noise) {
  const double accents[] = {1.0, 0.4, 0.7, 0.4};
  for (int sixteenth = 0; sixteenth < song.Beats() * 4; ++sixteenth) {
    Envelope shake;
    shake.attack = 0.006;
    shake.decay = 0.02;
    // There are four sixteenths to a beat, so the accent table restarts on each beat whatever the
    // metre.
    AddNoise(track, song.BeatTime(sixteenth * 0.25),
             MakeNoise(Kind::BandPass, 6000, 1.2, 0.3 * accents[sixteenth % 4], shake), noise);
  }
  for (int bar = 0; bar < song.bars; ++bar) {
    const double start = bar * song.beatsPerBar;
    AddTom(track, song.BeatTime(start), 180, 0.5);
    // The second tom is placed from the end of the bar: at 2.5 in a four-beat bar and 1.5 in a
    // three-beat one.
    AddTom(track, song.BeatTime(start + song.beatsPerBar - 1.5), 150, 0.35);
  }
}

void RenderToms(Track& track, const Song& song, Noise& noise) {
  for (int bar = 0; bar < song.bars; ++bar) {
    const double start = bar * song.beatsPerBar;
    AddTom(track, song.BeatTime(start), 90, 0.9);
    AddTom(track, song.BeatTime(start + 1.5), 120, 0.55);
    // The second pair needs a fourth beat; in a three-beat bar the hit at 3.5 would land in the
    // next bar.
    if (song.beatsPerBar >= 4) {
      AddTom(track, song.BeatTime(start + 2), 90, 0.7);
      AddTom(track, song.BeatTime(start + 3.5), 120, 0.4);
    }
    // Starting at 1 and stepping by 2 puts hats only on the off-beats.
    for (int half = 1; half < song.beatsPerBar * 2; half += 2) {
      AddHat(track, song.BeatTime(start + half * 0.5), 0.12, noise);
    }
  }
}

void RenderBells(Track& track, const Song& song) {
  for (int bar = 0; bar < song.bars; ++bar) {
    const std::vector<int> chord = song.ChordSteps(bar);
    const double start = bar * song.beatsPerBar;
    // Both bells are folded into notes 79 to 90. Reading chord[2] needs at least three chord
    // steps.
    AddBell(track, song.BeatTime(start), MidiToFrequency(IntoRange(song.ScaleNote(chord[2]), 79)), 0.4, 1.2);
    AddBell(track, song.BeatTime(start + 2), MidiToFrequency(IntoRange(song.ScaleNote(chord[1]), 79)), 0.25,
            1.0);
  }
  AddEcho(track, song.BeatSeconds() * 1.5, 0.3, 0.3);
}

void RenderDrone(Track& track, const Song& song) {
  const double barLength = song.BeatTime(song.beatsPerBar);
  for (int bar = 0; bar < song.bars; ++bar) {
    const int root = IntoRange(song.ScaleNote(song.ChordRootStep(bar)), 33);
    // The upper voice is a fixed seven semitones above the root, whatever the scale, unlike the
    // bass, which counts scale steps.
    for (int interval : {0, 7}) {
      Tone voice = MakeTone(MidiToFrequency(root + interval), interval == 0 ? 0.6 : 0.35,
                            Held(0.6, barLength, 0.8), {1.0, 0.5, 0.35, 0.25, 0.2});
      voice.detuneCents = 6;
      voice.vibratoRate = 0.3;
      voice.vibratoDepth = 0.05;
      AddTone(track, bar * barLength, voice);
    }
  }
}

}  // namespace

void RenderLayer(Track& track, RecipeContext& context) {
  const auto song = context.list.songs.find(context.params.Text("song"));
  // Fail has to leave this function, because the next line dereferences the iterator.
  if (song == context.list.songs.end()) context.params.Fail("names an unknown song");
  const Song settings = Song::FromEntry(song->second);
  const std::vector<std::string> parts = context.params.Words(
      "part", "pad", {"bass", "pad", "arp", "melody", "drums", "shaker", "toms", "bells", "drone"});
  // Parts are mixed into one track in the order listed, and a part named twice is added twice. The
  // order matters: arp, melody and bells end with an echo over the track as it stands, earlier
  // parts included, and drums, shaker and toms draw from one shared noise source.
  for (const std::string& part : parts) {
    if (part == "bass") RenderBass(track, settings);
    if (part == "pad") RenderPad(track, settings);
    if (part == "arp") RenderArpeggio(track, settings);
    if (part == "melody") RenderMelody(track, settings);
    if (part == "drums") RenderDrums(track, settings, context.noise);
    if (part == "shaker") RenderShaker(track, settings, context.noise);
    if (part == "toms") RenderToms(track, settings, context.noise);
    if (part == "bells") RenderBells(track, settings);
    if (part == "drone") RenderDrone(track, settings);
  }
  // Softening comes after the loop so that it covers all the parts together with their echoes.
  if (context.params.Word("soft", "no", {"no", "yes"}) == "yes") Soften(track, 2200);
}

}  // namespace soundgen
