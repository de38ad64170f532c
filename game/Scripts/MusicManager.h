#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

// The run scene's music: up to four looping layers; the map level picks the clips, the map node's
// background how many layers come up to the stored music volume.
class MusicManager : public engine::Behaviour<MusicManager> {
 public:
  std::vector<engine::AudioClipPtr> mainMusic_1;  // forest: entry i is the clip of layer i
  std::vector<engine::AudioClipPtr> mainMusic_2;  // village
  std::vector<engine::AudioClipPtr> mainMusic_3;  // swamp
  std::vector<engine::AudioClipPtr> currentPlaylist;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;

  void SelectLevelMusic();
  void ApplyLayerVolumes();

  // The layers a node background brings up, lowest first.
  static int LayersForBackground(int background);

  static constexpr float kFadeSeconds = 1.0f;
};
