/*
 * Samples a track at a normalized time, easing each gap between neighbouring keys separately and
 * holding the first and last values outside them.
 */
#include "engine/anim/AnimationClip.h"

namespace engine {

Vector3 NeutralValue(ClipChannel channel) {
  switch (channel) {
    case ClipChannel::Scale:
      return Vector3::One();
    case ClipChannel::Alpha:
      return {1, 0, 0};
    case ClipChannel::Position:
      break;
  }
  return {};
}

Vector3 ClipTrack::Evaluate(float t) const {
  if (keys.empty()) return NeutralValue(channel);
  t = Clamp01(t);
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& next = keys[i];
    if (t > next.time) continue;
    const Keyframe& previous = keys[i - 1];
    const float span = next.time - previous.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give 0.25, which the ease then bends.
    const float local = span <= 0 ? 1 : (t - previous.time) / span;
    return LerpUnclamped(previous.value, next.value, engine::Evaluate(ease, local));
  }
  return keys.back().value;
}

}  // namespace engine
