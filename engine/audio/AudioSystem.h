#pragma once

#include <memory>
#include <span>

#include "engine/audio/Mixer.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/World.h"
#include "engine/render/ActiveComponents.h"

namespace engine {

class AudioSource;

// The world's sound: the mixer (a RecordingMixer until the backend installs its own), the master volume and
// the active audio sources. At the frame's animation step it gives the mixer the frame's real time and ends
// the sources whose clips have played out.
class AudioSystem : public Service {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  static AudioSystem& Of(World& world) { return world.GetService<AudioSystem>(); }

  Mixer& mixer() { return *mixer_; }
  // Installs the backend's mixer; whatever was playing stops first.
  void InstallMixer(std::unique_ptr<Mixer> mixer);
  // The recording mixer while no other is installed, else null.
  RecordingMixer* recording() { return recording_; }

  float masterVolume() const { return masterVolume_; }
  // 0..1 (clamped); every playing source's volume follows at once.
  void SetMasterVolume(float volume);

  double Clock() const { return mixer_->Clock(); }
  int NewVoice() { return ++voices_; }
  ActiveComponents<AudioSource>& sources() { return sources_; }

  // Starts the sources on the same mixer sample at mixer time `at` (now when at or before the clock). Sources
  // that cannot play (inactive, disabled, without a clip) are left out with a log line.
  void StartTogether(std::span<AudioSource* const> sources, double at);

  void Step();

 private:
  World& world_;
  int hook_ = 0;
  std::unique_ptr<Mixer> mixer_;
  RecordingMixer* recording_ = nullptr;
  float masterVolume_ = 1;
  int voices_ = 0;
  ActiveComponents<AudioSource> sources_;
};

}  // namespace engine
