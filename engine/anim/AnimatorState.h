#pragma once

#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// A named state of an animator: how long it plays and what its clip does meanwhile.
struct AnimatorState {
  std::string name;
  float length = 0;  // seconds; 0 or less ends at once, on the clip's last values
  AnimationClip clip;
  bool loop = false;
};

// A move from one state to another, taken at the first animation step where its conditions hold.
struct AnimatorTransition {
  std::string from;  // "" = from any state (never into the state already playing)
  std::string to;
  std::string parameter;  // a bool parameter that must equal `value`; "" = no parameter
  bool value = true;
  bool atEnd = false;  // also waits until `from` has played its whole length
};

}  // namespace engine
