#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/backend/sdl/Handles.h"

namespace engine::sdl {

// The model's voices on SDL2_mixer's channels. One-shots take channels of their own pool (the oldest is
// reused when all are busy); looping voices (the music layers) take channels reserved for them, so a burst of
// sounds never cuts the music. Voices started together begin on the same sample. Clips are read by name from
// the sound folders (<folder>/<name>.wav or .ogg), or made from the samples a clip carries.
//
// Without an audio device (or with the dummy driver) everything still answers: clips are measured from their
// files, the clock follows the frame time, and nothing is heard. The fallback is logged once.
class SdlMixer : public Mixer {
 public:
  explicit SdlMixer(std::vector<std::filesystem::path> soundFolders, int oneShotChannels = 24,
                    int loopChannels = 8);
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  bool available() const { return open_; }

  // The clip loader of the world's clip library: the clip's name and length from its file; null (logged once)
  // when no folder has it or it does not read.
  AudioClipPtr LoadClip(const std::string& name);

  double Clock() const override;
  void Advance(double seconds) override;
  void Start(std::span<const VoiceStart> voices, double at) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetLoop(int voice, bool loop) override;

  // For tests and diagnostics: the channel a voice sounds on, if it still does.
  std::optional<int> ChannelOf(int voice) const;
  bool IsLoopChannel(int channel) const { return channel >= oneShotChannels_; }
  int channelCount() const { return oneShotChannels_ + loopChannels_; }

 private:
  struct Sound {
    ChunkPtr chunk;                // in the device's format; none without a device
    std::vector<Uint8> converted;  // the bytes of a chunk made from a clip's samples
    double length = 0;
  };
  struct Voice {
    int id = 0;
    AudioClipPtr clip;
    Mix_Chunk* chunk = nullptr;  // the whole clip
    ChunkPtr tail;               // the rest of the clip after a start offset, played first
    bool loop = false;
    double startedAt = 0;
    float volume = 1;
  };
  struct Pending {
    std::vector<VoiceStart> voices;
    double at;
  };

  std::optional<std::filesystem::path> FindFile(const std::string& name) const;
  Sound* SoundFor(const AudioClip& clip);
  std::optional<Sound> ReadFile(const std::filesystem::path& file);
  std::optional<Sound> FromSamples(const AudioClip& clip);
  int FreeChannel(bool loop);
  void StartNow(std::span<const VoiceStart> voices);
  void Forget(int channel);
  static int ToMixerVolume(float volume);
  static void CountPlayed(void* self, Uint8* stream, int length);

  std::vector<std::filesystem::path> folders_;
  int oneShotChannels_;
  int loopChannels_;
  bool open_ = false;
  int frequency_ = 44100;
  Uint16 format_ = AUDIO_S16SYS;
  int channels_ = 2;
  SDL_AudioDeviceID device_ = 0;
  std::atomic<Uint64> playedBytes_{0};
  double frameClock_ = 0;  // the clock without a device
  std::map<std::string, Sound, std::less<>> sounds_;
  std::set<std::string, std::less<>> reported_;
  std::vector<std::optional<Voice>> channelVoices_;
  std::vector<Pending> pending_;
};

}  // namespace engine::sdl
