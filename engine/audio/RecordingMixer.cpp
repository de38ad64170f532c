/*
 * Keeps two records: the list of sounding voices, changed in place, and a log of events that grows
 * until it is cleared. Stop, SetVolume and SetLoop for an unknown voice touch neither. No voice
 * ends by its clip's length here; it stays listed until a call removes it.
 */
#include "engine/audio/RecordingMixer.h"

#include <algorithm>

namespace engine {

void RecordingMixer::Start(std::span<const VoiceStart> voices, double at) {
  const int group = ++groups_;
  // With the clock at 2.5, a start asked for at 1.0 is recorded at 2.5.
  const double start = std::max(at, clock_);
  for (const VoiceStart& v : voices) {
    const std::string clip = v.clip ? v.clip->name : std::string();
    // A reused id replaces its earlier voice without logging a Stop.
    std::erase_if(voices_, [&](const Voice& sounding) { return sounding.voice == v.voice; });
    voices_.push_back({v.voice, clip, v.volume, v.loop, start, group});
    events_.push_back({Kind::Start, v.voice, clip, v.volume, v.loop, start, group});
  }
}

RecordingMixer::Voice* RecordingMixer::Find(int voice) {
  for (auto& sounding : voices_) {
    if (sounding.voice == voice) return &sounding;
  }
  return nullptr;
}

void RecordingMixer::Stop(int voice) {
  Voice* found = Find(voice);
  if (!found) return;
  // Logged before the erase, since found points into voices_.
  events_.push_back({Kind::Stop, voice, found->clip, found->volume, found->loop, clock_, found->group});
  std::erase_if(voices_, [voice](const Voice& sounding) { return sounding.voice == voice; });
}

void RecordingMixer::SetVolume(int voice, float volume) {
  Voice* found = Find(voice);
  if (!found) return;
  found->volume = volume;
  events_.push_back({Kind::Volume, voice, found->clip, volume, found->loop, clock_, found->group});
}

void RecordingMixer::SetLoop(int voice, bool loop) {
  Voice* found = Find(voice);
  if (!found) return;
  found->loop = loop;
  events_.push_back({Kind::Loop, voice, found->clip, found->volume, loop, clock_, found->group});
}

const RecordingMixer::Voice* RecordingMixer::FindVoice(std::string_view clip) const {
  // Voices are appended, so the search from the back meets the newest first.
  for (auto it = voices_.rbegin(); it != voices_.rend(); ++it) {
    if (it->clip == clip) return &*it;
  }
  return nullptr;
}

int RecordingMixer::StartCount(std::string_view clip) const {
  // Counts the log, so stopped voices are included and ClearEvents starts the count again.
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [clip](const Event& event) {
    return event.kind == Kind::Start && event.clip == clip;
  }));
}

}  // namespace engine
