/*
 * Chooses the clips for the stored map level, gives one to each audio source and fades in as many
 * layers as the stored background asks for. Level, background and volume are read from the stored
 * keys during the call, so they must be written before it.
 */
#include "Scripts/MusicManager.h"

#include <algorithm>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Log.h"

// Backgrounds 0 to 2 give one layer, 3 gives two, 4 three and 5 four; other numbers give none.
int MusicManager::LayersForBackground(int background) {
  if (background >= 0 && background <= 2) return 1;
  if (background >= 3 && background <= 5) return background - 1;
  return 0;
}

void MusicManager::SelectLevelMusic() {
  const int mapLevel = StoredKeys::Get(StoredKeys::MapLevel);
  if (mapLevel == 0) {
    currentPlaylist = mainMusic_1;
  } else if (mapLevel == 1) {
    currentPlaylist = mainMusic_2;
  } else if (mapLevel == 2) {
    currentPlaylist = mainMusic_3;
  } else {
    engine::Log::Warning("MapLevel " + std::to_string(mapLevel) +
                         " has no music; the playlist stays as it was");
  }

  std::vector<engine::AudioSource*> toStart;
  for (size_t i = 0; i < audioSources.size(); ++i) {
    ApplyLayerVolumes();
    engine::AudioSource* source = audioSources[i].get();
    if (!source) continue;
    if (i >= currentPlaylist.size() || !currentPlaylist[i]) {
      engine::Log::Warning("no music clip for layer " + std::to_string(i));
      continue;
    }
    source->SetClip(currentPlaylist[i]);
    // A source that already plays is left out, so only the silent ones are started, together,
    // after each has its clip.
    if (!source->isPlaying()) toStart.push_back(source);
  }
  // The layers that start now start on one sample, so they stay in step.
  engine::AudioSource::PlayInSync(toStart);
}

void MusicManager::ApplyLayerVolumes() {
  for (size_t repeat = 0; repeat < audioSources.size(); ++repeat) {
    const int layers = LayersForBackground(StoredKeys::Get(StoredKeys::MapLevelBackground));
    // A stored volume outside the range is clamped, 1.5 to 1 for instance.
    const float volume = std::clamp(StoredKeys::Get(StoredKeys::Music), 0.0f, 1.0f);
    for (int layer = 0; layer < layers && layer < static_cast<int>(audioSources.size()); ++layer) {
      if (auto* source = audioSources[layer].get()) engine::Tweens::Volume(*source, volume, kFadeSeconds);
    }
  }
}
