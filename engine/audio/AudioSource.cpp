/*
 * Turns play requests into voices on the mixer. Play, PlayScheduled and PlayInSync go through
 * AudioSystem::StartTogether, which calls back into CanPlay, Stop and Begin. Whether a source is
 * still playing is worked out from the mixer's clock, the start time and the clip's length; the
 * mixer is not asked. Step sends the Stop once that time has run out.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

AudioSystem& System() {
  return AudioSystem::Of(World::Current());
}

}  // namespace

// Copies the settings but not voice_, playing_ or startAt_, so a copy starts silent and cannot
// stop the original's voice.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_) {}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0 : Clamp01(volume);
  PushVolume();
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  // isPlaying already sees the new loop_ here. Turning looping off 5 s into a 2 s clip makes it
  // false, so the mixer gets no SetLoop and the next Step stops the voice.
  if (isPlaying()) System().mixer().SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  PushVolume();
}

float AudioSource::EffectiveVolume() const {
  return mute_ ? 0 : volume_ * System().masterVolume();
}

void AudioSource::PushVolume() {
  if (isPlaying()) System().mixer().SetVolume(voice_, EffectiveVolume());
}

bool AudioSource::CanPlay() const {
  const std::string where = gameObject().Path();
  if (!isActiveAndEnabled()) {
    Log::Warning("audio source of '" + where + "' not played: it is inactive or disabled");
    return false;
  }
  if (!clip_) {
    Log::Warning("audio source of '" + where + "' not played: it has no clip");
    return false;
  }
  return true;
}

// Only records the new voice; the caller must hand the result to the mixer.
VoiceStart AudioSource::Begin(int voice, double at) {
  voice_ = voice;
  playing_ = true;
  startAt_ = at;
  return VoiceStart{voice_, clip_, EffectiveVolume(), loop_, 0};
}

void AudioSource::Play() {
  AudioSource* self = this;
  System().StartTogether(std::span<AudioSource* const>(&self, 1), System().Clock());
}

void AudioSource::PlayScheduled(double mixerTime) {
  AudioSource* self = this;
  System().StartTogether(std::span<AudioSource* const>(&self, 1), mixerTime);
}

void AudioSource::PlayInSync(std::span<AudioSource* const> sources) {
  System().StartTogether(sources, System().Clock());
}

void AudioSource::PlayInSync(std::initializer_list<AudioSource*> sources) {
  PlayInSync(std::span<AudioSource* const>(sources.begin(), sources.size()));
}

void AudioSource::Stop() {
  // Tests the flag, not isPlaying(), so a clip that has run out still gets its voice stopped.
  if (!playing_) return;
  playing_ = false;
  System().mixer().Stop(voice_);
}

double AudioSource::Elapsed() const {
  return System().Clock() - startAt_;
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  // The small tolerance ends a clip on the frame where its length falls, even if the summed clock
  // is a hair short. Before a scheduled start Elapsed is negative, which also counts as playing.
  return loop_ || !clip_ || Elapsed() < clip_->length - 1e-6;
}

float AudioSource::time() const {
  if (!isPlaying() || !clip_) return 0;
  const double elapsed = Elapsed();
  if (elapsed <= 0) return 0;
  // A 2 s loop is at 1 s after 5 s. A zero length is kept out because fmod by zero gives NaN.
  if (loop_ && clip_->length > 0)
    return static_cast<float>(std::fmod(elapsed, static_cast<double>(clip_->length)));
  return static_cast<float>(elapsed);
}

void AudioSource::Step() {
  if (playing_ && !isPlaying()) Stop();
}

void AudioSource::OnEnable() {
  System().sources().Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  System().sources().Remove(this);
}

}  // namespace engine
