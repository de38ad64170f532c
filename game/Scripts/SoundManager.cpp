/*
 * Each request takes a player from the pool, gives it the clip and the stored volume, and times
 * its return by the clip's length.
 */
#include "Scripts/SoundManager.h"

#include "Scripts/Help/DestroyAfterTime.h"
#include "Scripts/Help/ObjectPool.h"
#include "Scripts/Help/StoredKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

void SoundManager::InstSound(const engine::AudioClipPtr& clip) {
  if (!clip) {
    engine::Log::Warning("a sound without a clip was asked for; nothing plays");
    return;
  }
  // Tested after the clip, because the message reads the clip's name.
  if (!audioTemplate) {
    engine::Log::Warning("the sound manager has no audio template; '" + clip->name + "' does not play");
    return;
  }
  engine::SceneObject& player =
      ObjectPool::Spawn(audioTemplate, transform().position(), transform().rotationZ());
  if (auto* source = player.GetComponent<engine::AudioSource>()) {
    source->SetClip(clip);
    // Read for each sound, so a changed setting reaches the next one started.
    source->SetVolume(StoredKeys::Get(StoredKeys::Sound));
    source->Play();
  }
  if (auto* timer = player.GetComponent<DestroyAfterTime>()) timer->DespawnAfter(clip->length);
}
