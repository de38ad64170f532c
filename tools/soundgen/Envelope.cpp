#include "tools/soundgen/Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

double HeldLevel(const Envelope& envelope, double t) {
  if (t < envelope.attack) {
    // A raised-sine rise avoids the corner a straight ramp leaves at its top.
    const double x = t / envelope.attack;
    return x * x * (3 - 2 * x);
  }
  const double fallen = std::exp(-(t - envelope.attack) / std::max(envelope.decay, 1e-6));
  return envelope.sustain + (1 - envelope.sustain) * fallen;
}

}  // namespace

double Envelope::Level(double t) const {
  if (t < 0) return 0;
  if (t < hold) return HeldLevel(*this, t);
  const double atRelease = HeldLevel(*this, hold);
  return atRelease * std::exp(-(t - hold) / std::max(release, 1e-6));
}

double Envelope::Duration() const {
  // exp(-7) is about -60 dB: the point where a note has died away.
  const double natural = sustain > 0 ? 1e9 : attack + 7 * decay;
  const double released = hold + 7 * release;
  return std::min(natural, released);
}

Envelope Pluck(double attack, double decay) {
  Envelope envelope;
  envelope.attack = attack;
  envelope.decay = decay;
  envelope.release = decay;
  return envelope;
}

Envelope Held(double attack, double hold, double release, double sustain) {
  Envelope envelope;
  envelope.attack = attack;
  envelope.decay = 0.15;
  envelope.sustain = sustain;
  envelope.hold = std::max(hold, attack);
  envelope.release = release;
  return envelope;
}

}  // namespace soundgen
