#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

// An effect object that flies to a target: once, in a set time, to vanish there (FlyToTarget), or home in
// frame by frame with a wobble, growing and shrinking on the way, until it returns to its pool
// (HomingFlightRoutine). The scenes start its flights.
class FlyObject : public engine::Behaviour<FlyObject> {
 public:
  static constexpr float kFlightScale = 0.7f;
  // The homing flight ends once the object is within this share of the target's coordinates.
  static constexpr double kArrivalShare = 0.9;

  // The new parent of the object when it flies to the target.
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::Transform> target;
  // Spins while the scale changes.
  engine::Ref<engine::Transform> partRotate;
  float speedMin = 0.05f;
  float speedMax = 0.1f;
  float speedRotateMin = 1;
  float speedRotateMax = 10;
  // Scale change per frame.
  float speedScale = 0.01f;
  // Distance towards the target per frame and degrees of spin per frame, drawn as a homing flight starts.
  float moveStep = 0;
  float rotateStep = 0;
  // The sideways wobble.
  float ampl = 5;
  float freq = 5;
  // Target x minus own x as the homing flight starts.
  float offsetX = 0;
  float maxCsale = 1;
  // Flies back: shrinks first and grows near the target.
  bool isBack = false;

  // Flies onto the target's present position in `seconds`, shrinking to kFlightScale, then hides.
  void FlyToTarget(float seconds);
  engine::Routine HomingFlightRoutine();

 private:
  engine::Routine HideAfterRoutine(float seconds);
  // False once the object has arrived (and gone back to its pool).
  bool StepScale();
  void Grow();
  void Shrink(float rate);
  void MoveTowardsTarget();
};
