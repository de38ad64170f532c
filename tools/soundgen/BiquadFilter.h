#pragma once

namespace soundgen {

// Second-order filter with the usual low-pass, high-pass and band-pass responses. The cutoff may be moved
// while it runs (sweeps); the state is kept so a sweep stays smooth.
class BiquadFilter {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  BiquadFilter(Kind kind, double cutoff, double q);

  void SetCutoff(double cutoff);
  float Process(float input);

 private:
  Kind kind_;
  double q_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
