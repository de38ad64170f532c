#pragma once

#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

// One voice to start: a clip on its own channel.
struct VoiceStart {
  int voice = 0;  // the model's id of this playing; later calls name it
  AudioClipPtr clip;
  float volume = 1;  // 0..1, already including mute and the master volume
  bool loop = false;
  double offset = 0;  // seconds into the clip
};

// The sound output the backend implements (SDL_mixer) and tests replace by RecordingMixer.
// The model decides what plays and for how long; the mixer only makes it heard.
class Mixer {
 public:
  virtual ~Mixer() = default;

  // Seconds of the mixer's own clock: the samples it has played, or the frame time it was given.
  virtual double Clock() const = 0;
  // The frame's real time; a mixer that counts its own played samples ignores it.
  virtual void Advance(double seconds) = 0;
  // Starts the voices together so they stay in step: all begin on the same sample, at mixer time `at`
  // (at or before Clock() means now).
  virtual void Start(std::span<const VoiceStart> voices, double at) = 0;
  // Stops a voice. May come for a voice that has already ended on its own; that is no error.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetLoop(int voice, bool loop) = 0;
};

}  // namespace engine
