/*
 * Keeps clips in a map by name and turns to the loader only for names the map lacks.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/core/Log.h"
#include "engine/platform/ResourceName.h"

namespace engine {

void AudioClipLibrary::Add(AudioClipPtr clip) {
  if (!clip) return;
  if (!IsPlainResourceName(clip->name)) {
    Log::Warning("audio clip name '" + clip->name + "' refused: not a plain name");
    return;
  }
  // std::move is only a cast here, so clip->name can still be read for the key; the assignment
  // itself takes the pointer.
  clips_[clip->name] = std::move(clip);
}

AudioClipPtr AudioClipLibrary::Load(std::string_view name) {
  if (!IsPlainResourceName(name)) {
    Log::Warning("audio clip name '" + std::string(name) + "' refused: not a plain name");
    return nullptr;
  }
  if (auto found = clips_.find(name); found != clips_.end()) return found->second;
  AudioClipPtr loaded = loader_ ? loader_(std::string(name)) : nullptr;
  if (!loaded) {
    Log::Warning("audio clip '" + std::string(name) + "' not found");
    return nullptr;
  }
  // Kept under the requested name, whatever the clip calls itself. A failed load is not kept, so
  // the next Load asks again.
  clips_[std::string(name)] = loaded;
  return loaded;
}

}  // namespace engine
