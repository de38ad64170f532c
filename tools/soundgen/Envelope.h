#pragma once

namespace soundgen {

// Loudness over a note's life: a linear rise over `attack`, an exponential fall towards `sustain` with
// time constant `decay` while the note is held (`hold` seconds from its start), then an exponential
// release with time constant `release`.
struct Envelope {
  double attack = 0.005;
  double decay = 0.2;
  double sustain = 0.0;
  double hold = 1e9;
  double release = 0.05;

  double Level(double t) const;
  // How long the note sounds before it is inaudible.
  double Duration() const;
};

// A percussive envelope: fast rise, then an exponential fall.
Envelope Pluck(double attack, double decay);
// A held envelope: rise, hold at `sustain` (after a short settle), release.
Envelope Held(double attack, double hold, double release, double sustain = 1.0);

}  // namespace soundgen
