/*
 * Ties the active sources to the installed mixer. Step advances the mixer before the sources check
 * for their end, so they judge by this frame's time.
 */
#include "engine/audio/AudioSystem.h"

#include <vector>

#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world), sources_(world) {
  auto recording = std::make_unique<RecordingMixer>();
  recording_ = recording.get();
  mixer_ = std::move(recording);
  hook_ = world.AddFrameHook(FramePhase::Animation, [this] { Step(); });
}

AudioSystem::~AudioSystem() {
  world_.RemoveFrameHook(hook_);
}

void AudioSystem::InstallMixer(std::unique_ptr<Mixer> mixer) {
  if (!mixer) return;
  // Must come before the swap: Stop reaches the voices through mixer(), which still has to be the
  // one that started them.
  sources_.ForEach([](AudioSource& source) { source.Stop(); });
  mixer_ = std::move(mixer);
  recording_ = dynamic_cast<RecordingMixer*>(mixer_.get());
}

void AudioSystem::SetMasterVolume(float volume) {
  masterVolume_ = Clamp01(volume);
  sources_.ForEach([](AudioSource& source) { source.PushVolume(); });
}

void AudioSystem::StartTogether(std::span<AudioSource* const> sources, double at) {
  // The clamped time goes to both sources and mixer, so their start times agree.
  const double start = at > Clock() ? at : Clock();
  std::vector<VoiceStart> starts;
  for (AudioSource* source : sources) {
    if (!source || !source->CanPlay()) continue;
    // Begin overwrites the voice id, so the old voice has to be stopped while its id is still
    // known.
    source->Stop();
    starts.push_back(source->Begin(NewVoice(), start));
  }
  if (!starts.empty()) mixer_->Start(starts, start);
}

void AudioSystem::Step() {
  mixer_->Advance(world_.time().unscaledDelta());
  sources_.ForEach([](AudioSource& source) { source.Step(); });
}

}  // namespace engine
