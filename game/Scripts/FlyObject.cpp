/*
 * Moves an effect object to its target in two independent ways. FlyToTarget hands the motion to
 * tweens and hides the object by a timer of the same length. HomingFlightRoutine draws its speeds
 * once, then loops: StepScale tests for arrival and adjusts the size, a frame passes, and
 * MoveTowardsTarget takes a step. Both helpers use target unchecked and rely on the routine to
 * test it first.
 */
#include "Scripts/FlyObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Scripts/Help/ObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

using engine::Vector3;

void FlyObject::FlyToTarget(float seconds) {
  engine::Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i) own.GetChild(i)->gameObject().SetActive(false);
  if (parent) own.SetParent(parent.get(), true);
  engine::Tweens::Scale(own, Vector3::One() * kFlightScale, seconds);
  if (target) {
    // The target's position is read once, so a target that moves later is not followed.
    engine::Tweens::Move(own, target->position(), seconds);
  } else {
    engine::Log::Warning(gameObject().Path() + " (FlyObject) has no target; it shrinks where it is");
  }
  StartRoutine(HideAfterRoutine(seconds));
}

engine::Routine FlyObject::HideAfterRoutine(float seconds) {
  co_await engine::Wait(seconds);
  gameObject().SetActive(false);
}

engine::Routine FlyObject::HomingFlightRoutine() {
  if (!target) {
    engine::Log::Warning(gameObject().Path() +
                         " (FlyObject) has no target; the homing flight does not start");
    co_return;
  }
  freq = engine::Random::Range(1.0f, 10.0f);
  rotateStep = engine::Random::Range(speedRotateMin, speedRotateMax);
  moveStep = engine::Random::Range(speedMin, speedMax);
  transform().localScale = {0, 0, 0};
  offsetX = target->position().x - transform().position().x;
  while (StepScale()) {
    co_await engine::NextFrame();
    // The target may have gone while the frame passed.
    if (!target) co_return;
    MoveTowardsTarget();
  }
}

bool FlyObject::StepScale() {
  const Vector3 own = transform().position();
  const Vector3 goal = target->position();
  // Arrival needs both axes: for a goal at (10, 5), x must reach 9 and y 4.5.
  const bool beforeX = kArrivalShare * static_cast<double>(goal.x) > static_cast<double>(own.x);
  const bool beforeY = kArrivalShare * static_cast<double>(goal.y) > static_cast<double>(own.y);
  if (!beforeX && !beforeY) {
    // Once back in the pool the object may be reused, so the flight must end here; false stops the
    // loop.
    transform().localScale = {0, 0, 0};
    ObjectPool::Despawn(gameObject());
    return false;
  }
  // With a start at x 2 and a goal at 10, offsetX is 8 and the near half begins at 6.
  const bool nearHalf = own.x >= goal.x - 0.5f * offsetX;
  if (!isBack) {
    if (!nearHalf) {
      if (transform().localScale.x < maxCsale) Grow();
    } else {
      Shrink(0.5f);
    }
  } else {
    if (!nearHalf) {
      Shrink(0.25f);
    } else if (transform().localScale.x < maxCsale) {
      Grow();
    }
  }
  return true;
}

void FlyObject::Grow() {
  if (partRotate) partRotate->localRotationZ += rotateStep;
  transform().localScale += Vector3::One() * speedScale;
}

void FlyObject::Shrink(float rate) {
  if (transform().localScale.x <= 0) return;
  if (partRotate) partRotate->localRotationZ += rotateStep;
  transform().localScale -= Vector3::One() * (speedScale * rate);
}

void FlyObject::MoveTowardsTarget() {
  ampl = engine::Random::Range(0.01f, 0.1f);
  engine::Transform& own = transform();
  const Vector3 from = own.position();
  const Vector3 goal = target->position();
  const Vector3 toGoal = goal - from;
  const float distance = toGoal.Length();
  // Facing the target, the flight turns by the climb of the line towards it.
  const float climb = distance > 0 ? std::asin(std::clamp(toGoal.y / distance, -1.0f, 1.0f)) : 0.0f;
  own.localRotationZ = climb * 180.0f / std::numbers::pi_v<float>;
  // Landing on the goal when it is within one step prevents overshooting and avoids dividing by a
  // zero distance.
  const Vector3 moved = distance <= moveStep || distance == 0 ? goal : from + toGoal * (moveStep / distance);
  const float angle = own.rotationZ() * std::numbers::pi_v<float> / 180.0f;
  const Vector3 up{-std::sin(angle), std::cos(angle), 0};
  // The wobble is added after the step, at right angles to the heading, and shifts the object by
  // at most ampl.
  own.SetPosition(moved + up * (std::sin(engine::Time::time() * freq + 1) * ampl));
}
