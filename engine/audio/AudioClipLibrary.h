#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace engine {

// The world's clips by name. Clips are added by the scenes or tests, or loaded on first use by the backend's
// loader (which reads the sound files and fills in the samples); the same name gives the same clip each time.
// Names must be plain resource names (IsPlainResourceName): a refused name never reaches the loader.
class AudioClipLibrary : public Service {
 public:
  explicit AudioClipLibrary(World&) {}

  static AudioClipLibrary& Of(World& world) { return world.GetService<AudioClipLibrary>(); }

  // Adds or replaces a clip under its own name (refused, with a log line, when the name is not plain).
  void Add(AudioClipPtr clip);
  void SetLoader(std::function<AudioClipPtr(const std::string& name)> loader) { loader_ = std::move(loader); }
  bool Has(std::string_view name) const { return clips_.contains(name); }
  // The clip of that name: added, else loaded (and kept); null with a log line when refused or not found.
  AudioClipPtr Load(std::string_view name);

 private:
  std::function<AudioClipPtr(const std::string&)> loader_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace engine
