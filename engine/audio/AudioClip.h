#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound by name: its length in seconds and, where the model holds them, its samples (interleaved, -1..1).
// The backend may hold the real data elsewhere; the model only needs the length.
struct AudioClip {
  std::string name;
  float length = 0;
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;

  bool hasSamples() const { return !samples.empty(); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A clip that is only a name and a length.
AudioClipPtr MakeClip(std::string name, float lengthSeconds);
// A clip of samples; its length follows from them (0 for a bad channel count or rate).
AudioClipPtr MakeClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

}  // namespace engine
