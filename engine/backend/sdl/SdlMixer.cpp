/*
 * Plays clips as numbered voices on SDL_mixer channels, or only keeps time when no audio device
 * opens. Start either queues voices for a later clock time or hands them to StartNow, which finds
 * their sounds, picks channels and launches them together. Advance has to be called regularly: it
 * releases queued starts, carries loops on and clears voices that have ended. channelVoices_
 * records which voice holds which channel; Stop, SetVolume and SetLoop look both there and in the
 * queue, so they also work on voices that have not started yet.
 */
#include "engine/backend/sdl/SdlMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceName.h"

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

}  // namespace

SdlMixer::SdlMixer(std::vector<std::filesystem::path> soundFolders, int oneShotChannels, int loopChannels)
    : folders_(std::move(soundFolders)),
      oneShotChannels_(std::max(1, oneShotChannels)),
      loopChannels_(std::max(1, loopChannels)),
      channelVoices_(static_cast<size_t>(oneShotChannels_ + loopChannels_)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(SdlErrorText("sdl: no audio (SDL audio did not start); the game plays silently"));
    return;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    Log::Warning(SdlErrorText("sdl: no audio device; the game plays silently"));
    // Undone here because the destructor returns early while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // The device may open with other values than those asked for, so the real ones are read back;
  // the clock, sound lengths and sample conversion depend on them.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(oneShotChannels_ + loopChannels_);
  // Group 0 is for one-shots and group 1 for loops: with 16 and 4 channels they cover 0 to 15 and
  // 16 to 19. Holding each count to at least 1 keeps both ranges from being empty.
  Mix_GroupChannels(0, oneShotChannels_ - 1, 0);
  Mix_GroupChannels(oneShotChannels_, oneShotChannels_ + loopChannels_ - 1, 1);
  Mix_SetPostMix(&SdlMixer::CountPlayed, this);
  // SDL_mixer keeps its device to itself; it is the one playing device this process opened.
  for (SDL_AudioDeviceID id = 2; id < 64; ++id) {
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
      device_ = id;
      break;
    }
  }
  Log::Info(std::string("sdl: audio on ") + SDL_GetCurrentAudioDriver());
}

SdlMixer::~SdlMixer() {
  if (!open_) return;
  // The order matters: the callback is removed so that the audio thread no longer reaches this
  // object, and the channels are halted before the voices and sounds go, because a playing channel
  // reads its chunk's memory.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  channelVoices_.clear();
  sounds_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL_mixer calls this from its audio callback with the length in bytes of each mixed buffer;
// Clock turns the sum into seconds.
void SdlMixer::CountPlayed(void* self, Uint8*, int length) {
  static_cast<SdlMixer*>(self)->playedBytes_ += static_cast<Uint64>(length);
}

// With 44100 Hz, two channels and 16-bit samples a second is 176400 bytes, so 88200 counted bytes
// read as 0.5. The value moves on in steps of one mixed buffer. Without a device it is the time
// summed up by Advance.
double SdlMixer::Clock() const {
  if (!open_) return frameClock_;
  const double bytesPerSecond =
      static_cast<double>(frequency_) * channels_ * (SDL_AUDIO_BITSIZE(format_) / 8);
  return static_cast<double>(playedBytes_.load()) / bytesPerSecond;
}

int SdlMixer::ToMixerVolume(float volume) {
  // Adding 0.5 before the cast rounds to the nearest step: a volume of 0.3 is 38.4 of 128 and
  // becomes 38.
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

std::optional<std::filesystem::path> SdlMixer::FindFile(const std::string& name) const {
  if (!IsPlainResourceName(name)) return std::nullopt;
  // Earlier folders win over later ones, and within a folder .wav wins over .ogg. The error code
  // makes a path that cannot be examined count as missing instead of throwing.
  for (const auto& folder : folders_) {
    for (const char* extension : {".wav", ".ogg"}) {
      std::error_code error;
      auto path = folder / (name + extension);
      if (std::filesystem::is_regular_file(path, error)) return path;
    }
  }
  return std::nullopt;
}

std::optional<SdlMixer::Sound> SdlMixer::ReadFile(const std::filesystem::path& file) {
  Sound sound;
  if (open_) {
    // The file is opened and closed here: SDL_mixer does not always close it when the data is not a sound.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr) return std::nullopt;
    sound.chunk.reset(Mix_LoadWAV_RW(source, 0));
    SDL_RWclose(source);
    if (!sound.chunk) return std::nullopt;
    const double bytesPerSecond =
        static_cast<double>(frequency_) * channels_ * (SDL_AUDIO_BITSIZE(format_) / 8);
    // Loading has already converted the samples to the device's format, so the byte count is
    // divided by the device's rate and not the file's.
    sound.length = static_cast<double>(sound.chunk->alen) / bytesPerSecond;
    return sound;
  }
  // Without a device the file is only measured, so the game's timing stays the same.
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr) return std::nullopt;
  SDL_FreeWAV(buffer);
  const double bytesPerSecond =
      static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  sound.length = bytesPerSecond > 0 ? static_cast<double>(length) / bytesPerSecond : 0;
  return sound;
}

std::optional<SdlMixer::Sound> SdlMixer::FromSamples(const AudioClip& clip) {
  Sound sound;
  sound.length = clip.length;
  // Only the length is kept in these cases; StartNow passes over a sound that has no chunk.
  if (!open_ || clip.channels <= 0 || clip.sampleRate <= 0) return sound;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, format_,
                         static_cast<Uint8>(channels_), frequency_);
  if (stream == nullptr) return std::nullopt;
  SDL_AudioStreamPut(stream, clip.samples.data(), static_cast<int>(clip.samples.size() * sizeof(float)));
  // The stream holds back some samples while resampling; without the flush the end of the clip
  // could be missing.
  SDL_AudioStreamFlush(stream);
  sound.converted.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
  const int got =
      SDL_AudioStreamGet(stream, sound.converted.data(), static_cast<int>(sound.converted.size()));
  SDL_FreeAudioStream(stream);
  sound.converted.resize(static_cast<size_t>(std::max(0, got)));
  if (sound.converted.empty()) return sound;
  // Mix_QuickLoad_RAW does not copy: the chunk points into sound.converted, so that buffer must
  // outlive it and must not be resized after this.
  sound.chunk.reset(Mix_QuickLoad_RAW(sound.converted.data(), static_cast<Uint32>(sound.converted.size())));
  return sound;
}

AudioClipPtr SdlMixer::LoadClip(const std::string& name) {
  auto file = FindFile(name);
  std::optional<Sound> sound;
  if (file) sound = ReadFile(*file);
  if (!sound) {
    // Inserting tells whether the name is new, so repeated failures for one name are logged once.
    if (reported_.insert(name).second) {
      Log::Warning(file ? SdlErrorText("sdl: could not read the sound " + file->string())
                        : "sdl: sound \"" + name + "\" not found");
    }
    return nullptr;
  }
  const float length = static_cast<float>(sound->length);
  sounds_.insert_or_assign(name, std::move(*sound));
  return MakeClip(name, length);
}

// Answers from sounds_ when it can; otherwise it converts the clip's own samples, or looks for a
// file by the clip's name, and stores the result. Null means that neither gave a sound.
SdlMixer::Sound* SdlMixer::SoundFor(const AudioClip& clip) {
  // A clip with samples of its own is keyed by its identity: another clip may carry the same name.
  const std::string key =
      clip.hasSamples() ? "#" + std::to_string(reinterpret_cast<uintptr_t>(&clip)) : clip.name;
  auto found = sounds_.find(key);
  if (found != sounds_.end()) return &found->second;
  std::optional<Sound> sound = clip.hasSamples() ? FromSamples(clip) : std::nullopt;
  if (!clip.hasSamples()) {
    if (auto file = FindFile(clip.name)) sound = ReadFile(*file);
  }
  if (!sound) {
    if (reported_.insert(clip.name).second) Log::Warning("sdl: no sound for the clip \"" + clip.name + "\"");
    return nullptr;
  }
  return &sounds_.insert_or_assign(key, std::move(*sound)).first->second;
}

// A one-shot that finds its group full takes over the channel that has been playing longest. A
// loop may borrow a free one-shot channel but does not cut a sound off, so it can end up with -1.
int SdlMixer::FreeChannel(bool loop) {
  const int group = loop ? 1 : 0;
  int channel = Mix_GroupAvailable(group);
  if (channel < 0 && !loop) channel = Mix_GroupOldest(0);
  if (channel < 0 && loop) channel = Mix_GroupAvailable(0);  // more layers than reserved channels
  return channel;
}

void SdlMixer::Forget(int channel) {
  if (channel >= 0 && channel < static_cast<int>(channelVoices_.size())) channelVoices_[channel].reset();
}

// Works in two stages: sounds are loaded and channels chosen first, and only then are the voices
// launched, so the device's lock is held just for the play calls.
void SdlMixer::StartNow(std::span<const VoiceStart> voices) {
  if (!open_) return;
  struct Launch {
    int channel;
    Mix_Chunk* chunk;
    int loops;
  };
  std::vector<Launch> launches;
  std::vector<int> taken;
  for (const VoiceStart& start : voices) {
    if (!start.clip) continue;
    Sound* sound = SoundFor(*start.clip);
    if (sound == nullptr || !sound->chunk) continue;
    int channel = FreeChannel(start.loop);
    // Channels chosen for this start are not free for the next voice of it, though nothing plays there yet.
    while (channel >= 0 && std::find(taken.begin(), taken.end(), channel) != taken.end()) {
      // Two one-shots in the same start can both be offered channel 0; the second then searches on
      // and gets the first channel that is neither playing nor taken, or -1. A loop searches only
      // the loop channels here.
      channel = -1;
      for (int candidate = start.loop ? oneShotChannels_ : 0; candidate < channelCount(); ++candidate) {
        if (!Mix_Playing(candidate) && std::find(taken.begin(), taken.end(), candidate) == taken.end()) {
          channel = candidate;
          break;
        }
      }
    }
    if (channel < 0) {
      Log::Warning("sdl: no free channel for \"" + start.clip->name + "\"");
      continue;
    }
    // Storing the new voice below frees the tail of the one before it, so the channel must have
    // stopped reading it by then.
    Mix_HaltChannel(channel);
    taken.push_back(channel);
    Voice voice{start.voice, start.clip, sound->chunk.get(), nullptr, start.loop, Clock(), start.volume};
    Mix_Chunk* first = voice.chunk;
    const Uint32 frameBytes = static_cast<Uint32>(channels_ * (SDL_AUDIO_BITSIZE(format_) / 8));
    if (start.offset > 0) {
      // The offset is cut to whole frames before it becomes bytes, so the skip cannot land inside
      // a frame: 0.5 seconds at 44100 Hz with 4-byte frames skips 22050 frames, or 88200 bytes.
      const Uint32 skip = static_cast<Uint32>(start.offset * frequency_) * frameBytes;
      if (skip >= voice.chunk->alen) continue;  // started past its end: nothing to hear
      voice.tail.reset(Mix_QuickLoad_RAW(voice.chunk->abuf + skip, voice.chunk->alen - skip));
      first = voice.tail.get();
    }
    Mix_Volume(channel, ToMixerVolume(start.volume));
    // -1 repeats without end and 0 plays once. A looping voice with a tail plays that tail once,
    // and Advance then loops the whole chunk.
    launches.push_back({channel, first, start.loop && !voice.tail ? -1 : 0});
    channelVoices_[channel] = std::move(voice);
  }
  // Under the device's lock no mixing happens between the starts: every voice begins on the same sample.
  if (device_ != 0) SDL_LockAudioDevice(device_);
  for (const Launch& launch : launches) {
    if (Mix_PlayChannel(launch.channel, launch.chunk, launch.loops) < 0) Forget(launch.channel);
  }
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlMixer::Start(std::span<const VoiceStart> voices, double at) {
  // A start less than 0.1 ms ahead counts as due now. Later ones are copied into the queue, since
  // the caller's span need not outlive this call.
  if (at > Clock() + 1e-4) {
    pending_.push_back(Pending{std::vector<VoiceStart>(voices.begin(), voices.end()), at});
    return;
  }
  StartNow(voices);
}

void SdlMixer::Advance(double seconds) {
  if (!open_) {
    frameClock_ += std::max(0.0, seconds);
    pending_.clear();
    return;
  }
  const double now = Clock();
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A queued start goes out at the first Advance at or after its time, so the gap between calls
    // sets how late it can be.
    if (it->at <= now) {
      const std::vector<VoiceStart> voices = std::move(it->voices);
      it = pending_.erase(it);
      StartNow(voices);
    } else {
      ++it;
    }
  }
  for (int channel = 0; channel < channelCount(); ++channel) {
    auto& voice = channelVoices_[channel];
    if (!voice || Mix_Playing(channel)) continue;
    if (voice->loop) {
      // The part after a start offset has played: the loop goes on from the clip's beginning.
      voice->tail.reset();
      Mix_Volume(channel, ToMixerVolume(voice->volume));
      if (Mix_PlayChannel(channel, voice->chunk, -1) >= 0) continue;
    }
    // Reached by one-shots that have ended and by loops that could not be started again.
    voice.reset();
  }
}

std::optional<int> SdlMixer::ChannelOf(int voice) const {
  for (int channel = 0; channel < static_cast<int>(channelVoices_.size()); ++channel) {
    if (channelVoices_[channel] && channelVoices_[channel]->id == voice) return channel;
  }
  return std::nullopt;
}

void SdlMixer::Stop(int voice) {
  // A queued entry left without voices stays until its time comes and then starts nothing.
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    std::erase_if(it->voices, [voice](const VoiceStart& start) { return start.voice == voice; });
  }
  auto channel = ChannelOf(voice);
  if (!channel) return;
  Mix_HaltChannel(*channel);
  Forget(*channel);
}

void SdlMixer::SetVolume(int voice, float volume) {
  for (auto& pending : pending_) {
    for (auto& start : pending.voices) {
      if (start.voice == voice) start.volume = volume;
    }
  }
  auto channel = ChannelOf(voice);
  if (!channel) return;
  // Kept as well as applied, because Advance sets the volume again when a loop goes on after its
  // tail.
  channelVoices_[*channel]->volume = volume;
  Mix_Volume(*channel, ToMixerVolume(volume));
}

void SdlMixer::SetLoop(int voice, bool loop) {
  for (auto& pending : pending_) {
    for (auto& start : pending.voices) {
      if (start.voice == voice) start.loop = loop;
    }
  }
  auto channel = ChannelOf(voice);
  if (!channel) return;
  Voice& playing = *channelVoices_[*channel];
  if (playing.loop == loop) return;
  playing.loop = loop;
  // With a tail, clearing the flag is enough: the tail was started to play once, and Advance will
  // not follow it with the loop.
  if (!loop && !playing.tail) {
    // Let the round that is playing finish, then stop.
    const double length = playing.clip ? playing.clip->length : 0;
    if (length > 0) {
      // For a 2-second clip started 5 seconds ago, the third round is 1 second in, so the channel
      // expires after 1000 ms.
      const double into = std::fmod(std::max(0.0, Clock() - playing.startedAt), length);
      Mix_ExpireChannel(*channel, static_cast<int>(std::ceil((length - into) * 1000.0)));
    }
  } else if (loop) {
    // -1 cancels the expiry that an earlier call may have set, so the loop is not cut off at the
    // end of its round.
    Mix_ExpireChannel(*channel, -1);
  }
}

}  // namespace engine::sdl
