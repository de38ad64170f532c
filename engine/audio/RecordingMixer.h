#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

// A silent mixer that records what the model asks of it: the headless backend's mixer and the tests' witness.
// Its clock is the frame time it is given.
class RecordingMixer : public Mixer {
 public:
  enum class Kind { Start, Stop, Volume, Loop };
  struct Event {
    Kind kind;
    int voice;
    std::string clip;
    float volume;
    bool loop;
    double at;  // the mixer time it applies from
    int group;  // voices of one Start call share a group
  };
  struct Voice {
    int voice;
    std::string clip;
    float volume;
    bool loop;
    double startAt;
    int group;
  };

  double Clock() const override { return clock_; }
  void Advance(double seconds) override { clock_ += seconds; }
  void Start(std::span<const VoiceStart> voices, double at) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetLoop(int voice, bool loop) override;

  const std::vector<Event>& events() const { return events_; }
  // The voices started and not stopped, oldest first.
  const std::vector<Voice>& voices() const { return voices_; }
  // The newest sounding voice of a clip, or null.
  const Voice* FindVoice(std::string_view clip) const;
  // How many times a clip was started.
  int StartCount(std::string_view clip) const;
  void ClearEvents() { events_.clear(); }

 private:
  Voice* Find(int voice);

  double clock_ = 0;
  int groups_ = 0;
  std::vector<Event> events_;
  std::vector<Voice> voices_;
};

}  // namespace engine
