#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenRunner.h"

namespace engine::Tweens {

// Fades a source's volume on the current world's runner (the source is the tween's target).
TweenHandle Volume(AudioSource& source, float to, float duration);

}  // namespace engine::Tweens
