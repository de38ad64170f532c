/*
 * Tweens the volume through the source's own accessors, so SetVolume clamps every value and
 * updates a playing voice.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/core/World.h"

namespace engine::Tweens {

TweenHandle Volume(AudioSource& source, float to, float duration) {
  AudioSource* s = &source;
  return World::Current().tweens().To<float>(
      s, [s] { return s->volume(); }, [s](const float& v) { s->SetVolume(v); }, to, duration);
}

}  // namespace engine::Tweens
