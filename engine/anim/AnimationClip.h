#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

// What a clip track drives on its object:
// Scale multiplies the rest scale, Position is added to the rest local position, Alpha (value.x) multiplies
// the rest opacity of the object's GroupAlpha.
enum class ClipChannel { Scale, Position, Alpha };

// A value at a moment of the state, in 0..1 of its length.
struct Keyframe {
  float time = 0;
  Vector3 value;
};

// One driven value of one object of the animator's tree.
struct ClipTrack {
  std::string path;  // "" = the animator's own object, else a child path such as "Board/Hand"
  ClipChannel channel = ClipChannel::Scale;
  std::vector<Keyframe> keys;  // in time order
  Ease ease = Ease::Linear;    // between neighbouring keys

  // The value at t (0..1, clamped); with no keys, the channel's neutral value.
  Vector3 Evaluate(float t) const;
};

// A procedural clip: tracks evaluated over the normalized time of the state that plays it.
struct AnimationClip {
  std::vector<ClipTrack> tracks;
};

Vector3 NeutralValue(ClipChannel channel);

}  // namespace engine
