/*
 * Builds shared clips, replacing negative lengths, channel counts and rates by zero.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClipPtr MakeClip(std::string name, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = std::max(lengthSeconds, 0.0f);
  return clip;
}

AudioClipPtr MakeClip(std::string name, std::vector<float> samples, int channels, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = std::max(channels, 0);
  clip->sampleRate = std::max(sampleRate, 0);
  if (clip->channels > 0 && clip->sampleRate > 0) {
    // The integer division drops an incomplete last frame: 88201 samples in 2 channels at 44100 Hz
    // count as 44100 frames, so 1 s.
    clip->length = static_cast<float>(samples.size() / static_cast<size_t>(clip->channels)) /
                   static_cast<float>(clip->sampleRate);
  }
  // Moved last, because the length above is computed from samples.size().
  clip->samples = std::move(samples);
  return clip;
}

}  // namespace engine
