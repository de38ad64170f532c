#pragma once

namespace engine {

// Defaults shared by devices and actions.
struct InputSettings {
  // An analog control (a trigger, a stick direction) counts as pressed from this actuation on...
  static constexpr float defaultPressPoint = 0.5f;
  // ...and as released again only below this share of its press point, so a trigger resting near the press
  // point does not chatter between press and release.
  static constexpr float releaseRatio = 0.75f;
  // The time a "Hold" interaction waits before it performs, in unscaled seconds.
  static constexpr double defaultHoldTime = 0.4;
};

}  // namespace engine
