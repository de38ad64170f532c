#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

// Plays one-shot sounds at the stored sound volume on pooled audio players.
class SoundManager : public engine::Behaviour<SoundManager> {
 public:
  // A one-shot player: an object with an AudioSource and a DestroyAfterTime.
  engine::PrefabHandle audioTemplate;

  // Plays the clip once; returns at once. A missing clip plays nothing.
  void InstSound(const engine::AudioClipPtr& clip);
};
