#pragma once

#include <initializer_list>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time at its volume, once or looping.
//
// - Play() starts the clip from its beginning (again, if it was playing). On an inactive object, a disabled
//   source, or without a clip it logs a warning and does nothing.
// - A clip that does not loop ends by itself after its length: isPlaying turns false and time back to 0.
// - Giving a playing source another clip stops it, as does Stop(), disabling it or hiding its object.
// - Volume is kept in 0..1; a change reaches the mixer at once. Mute silences without stopping.
// - Time runs on the mixer's clock (real time, not the game's time scale).
class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);

  // Plays each time the source becomes active and enabled.
  bool playOnAwake = false;

  const AudioClipPtr& clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  void Play();
  // Starts at the given mixer time (AudioSystem::Clock); isPlaying is true from now on, time stays 0 until
  // then.
  void PlayScheduled(double mixerTime);
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  // Starts several sources in step (the layers of a piece of music): one mixer call, one start sample.
  static void PlayInSync(std::span<AudioSource* const> sources);
  static void PlayInSync(std::initializer_list<AudioSource*> sources);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  bool CanPlay() const;
  float EffectiveVolume() const;
  VoiceStart Begin(int voice, double at);
  void PushVolume();
  // Called by the audio system each frame; ends a clip that has played out.
  void Step();
  double Elapsed() const;

  AudioClipPtr clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  int voice_ = 0;
  bool playing_ = false;
  double startAt_ = 0;
};

}  // namespace engine
