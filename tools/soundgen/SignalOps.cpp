/*
 * Measures, scales, fades and filters sample buffers in place. The normalizers measure first and
 * leave silence alone, since no factor could raise it to a level. The echo and the low-pass run a
 * looping track through their memory twice and keep the second lap, so the end of the loop leads
 * into its start.
 */
#include "tools/soundgen/SignalOps.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/BiquadFilter.h"
#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Track.h"

namespace soundgen {

double PeakOf(const std::vector<float>& samples) {
  double peak = 0;
  for (float sample : samples) peak = std::max(peak, static_cast<double>(std::fabs(sample)));
  return peak;
}

double RmsOf(const std::vector<float>& samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float sample : samples) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

void NormalizePeak(std::vector<float>& samples, double peak) {
  const double current = PeakOf(samples);
  if (current <= 0) return;
  const auto scale = static_cast<float>(peak / current);
  for (float& sample : samples) sample *= scale;
}

void NormalizeLoudness(std::vector<float>& samples, double rms, double peakCap) {
  const double currentRms = RmsOf(samples);
  const double currentPeak = PeakOf(samples);
  if (currentRms <= 0 || currentPeak <= 0) return;
  // The smaller factor wins, so the cap beats the loudness. With RMS 0.1, peak 0.8, a target of
  // 0.2 and a cap of 0.9, the factors are 2 and 1.125; the clip ends at RMS 0.1125.
  const auto scale = static_cast<float>(std::min(rms / currentRms, peakCap / currentPeak));
  for (float& sample : samples) sample *= scale;
}

void FadeEdges(std::vector<float>& samples, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t size = samples.size();
  // Both fades are clamped to the clip's length, so on a very short clip they overlap and
  // multiply.
  const std::size_t fadeIn = std::min(size, SamplesFor(fadeInSeconds));
  const std::size_t fadeOut = std::min(size, SamplesFor(fadeOutSeconds));
  for (std::size_t i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  for (std::size_t i = 0; i < fadeOut; ++i) {
    const double x = static_cast<double>(i + 1) / static_cast<double>(fadeOut);
    // Works backwards from the last sample along a half cosine, from nearly 0 at the end to nearly
    // 1 where the fade begins.
    samples[size - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(x * 3.14159265358979 * 0.999));
  }
  // The curve stops just short of zero at the last sample, so it is set outright. A fadeOut above
  // 0 also implies that the buffer is not empty.
  if (fadeOut > 0) samples[size - 1] = 0.0f;
}

void AddEcho(Track& track, double delaySeconds, double feedback, double mix) {
  std::vector<float>& samples = track.Samples();
  const std::size_t size = samples.size();
  // At least one slot is needed for the index and the `% delay` below.
  const std::size_t delay = std::max<std::size_t>(1, SamplesFor(delaySeconds));
  if (size == 0) return;
  const std::vector<float> dry = samples;
  std::vector<float> line(delay, 0.0f);
  std::size_t cursor = 0;
  // A looping track runs twice through the delay line: the second lap already carries the echoes of the
  // end into the start, which is what the listener hears once the loop repeats.
  const int laps = track.Looping() ? 2 : 1;
  for (int lap = 0; lap < laps; ++lap) {
    for (std::size_t i = 0; i < size; ++i) {
      const float echoed = line[cursor];
      // The stored value includes the old echo, so repeats shrink by `feedback`: an impulse of 1
      // with feedback 0.5 and mix 0.4 comes back as 0.4, 0.2, 0.1.
      line[cursor] = static_cast<float>(dry[i] + echoed * feedback);
      cursor = (cursor + 1) % delay;
      if (lap == laps - 1) samples[i] = static_cast<float>(dry[i] + echoed * mix);
    }
  }
}

void Soften(Track& track, double cutoff) {
  std::vector<float>& samples = track.Samples();
  BiquadFilter filter(BiquadFilter::Kind::LowPass, cutoff, 0.707);
  const int laps = track.Looping() ? 2 : 1;
  // A separate buffer lets the second lap read the unfiltered input again; writing in place would
  // filter it twice.
  std::vector<float> out(samples.size());
  for (int lap = 0; lap < laps; ++lap) {
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = filter.Process(samples[i]);
  }
  samples = out;
}

}  // namespace soundgen
