#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// One synthesized sound: mono samples in [-1, 1] at kSampleRate.
struct Clip {
  std::string name;
  std::vector<float> samples;
  bool looping = false;

  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Number of samples of a stretch of time, rounded to the nearest sample.
std::size_t SamplesFor(double seconds);

}  // namespace soundgen
