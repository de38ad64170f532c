/*
 * Filters one sample at a time with a second-order recurrence. SetCutoff turns kind, cutoff and q
 * into five coefficients, and Process combines them with the last two inputs and outputs. Changing
 * the cutoff leaves that history alone, so it can be moved between samples.
 */
#include "tools/soundgen/BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Clip.h"

namespace soundgen {

// The floor on q keeps the division in SetCutoff finite; q_ must be set before that call.
BiquadFilter::BiquadFilter(Kind kind, double cutoff, double q) : kind_(kind), q_(std::max(q, 0.05)) {
  SetCutoff(cutoff);
}

void BiquadFilter::SetCutoff(double cutoff) {
  const double nyquistSafe = kSampleRate * 0.45;
  // The ceiling is 44100 * 0.45 = 19845 Hz, short of the 22050 Hz limit where sin(omega), and with
  // it alpha, reaches zero.
  const double frequency = std::clamp(cutoff, 10.0, nyquistSafe);
  const double omega = 2.0 * std::numbers::pi * frequency / kSampleRate;
  const double cosine = std::cos(omega);
  const double alpha = std::sin(omega) / (2.0 * q_);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case Kind::LowPass:
      b0 = (1 - cosine) / 2;
      b1 = 1 - cosine;
      b2 = (1 - cosine) / 2;
      break;
    case Kind::HighPass:
      b0 = (1 + cosine) / 2;
      b1 = -(1 + cosine);
      b2 = (1 + cosine) / 2;
      break;
    case Kind::BandPass:
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  // Dividing by a0 here spares Process a division per sample.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * cosine / a0;
  a2_ = (1 - alpha) / a0;
}

float BiquadFilter::Process(float input) {
  // The output is computed before the history shifts, and y1_ keeps double precision.
  const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = output;
  return static_cast<float>(output);
}

}  // namespace soundgen
