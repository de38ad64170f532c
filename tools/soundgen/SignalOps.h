#pragma once

#include <vector>

namespace soundgen {

class Track;

double PeakOf(const std::vector<float>& samples);
double RmsOf(const std::vector<float>& samples);

// Scales the samples so their peak is `peak` (silence stays silence).
void NormalizePeak(std::vector<float>& samples, double peak);
// Scales the samples to the loudness `rms`, but never above the peak `peakCap`.
void NormalizeLoudness(std::vector<float>& samples, double rms, double peakCap);
// Short fades at both ends so a one-shot clip starts and stops without a click.
void FadeEdges(std::vector<float>& samples, double fadeInSeconds, double fadeOutSeconds);
// A feedback echo; on a looping track the echoes of the end ring on at the start.
void AddEcho(Track& track, double delaySeconds, double feedback, double mix);
// Gentle overall low-pass, to take the edge off bright mixes.
void Soften(Track& track, double cutoff);

}  // namespace soundgen
