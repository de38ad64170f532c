/*
 * Keeps a world's tweens in one list and advances them frame by frame. The creating calls pack
 * reading the start value and writing progress into closures and pass them to Add; Update waits
 * out the delay, calls Begin once, then applies eased progress until the end and calls back.
 * Killing and completing only set flags on the shared Tween, and entries leave the list solely at
 * the end of Update. Indices therefore stay valid while callbacks add tweens.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Half sine waves under a falling line; elasticity scales only the negative ones. With vibrato 1
// and elasticity 1, progress 0.25 gives 1 * 0.75 = 0.75 and progress 0.75 gives -1 * 0.25 = -0.25.
float PunchCurve(float progress, int vibrato, float elasticity) {
  if (progress <= 0 || progress >= 1) return 0;
  const float swings = static_cast<float>(std::max(vibrato, 0) + 1);
  float wave = std::sin(std::numbers::pi_v<float> * swings * progress);
  if (wave < 0) wave *= Clamp01(elasticity);
  return wave * (1 - progress);
}

// The closures must be set beforehand, since a tween of no length runs them here, and what they
// throw then reaches the caller. Without a target, no call by target finds the tween.
TweenHandle TweenRunner::Add(std::shared_ptr<Tween> tween, const Object* target, float duration) {
  tween->hasTarget_ = target != nullptr;
  if (target) tween->targetToken_ = target->LifeToken();
  tween->duration_ = duration;
  if (duration <= 0) {
    // A tween of no length lands at once; its callback comes with the next tween step.
    Begin(*tween);
    tween->started_ = true;
    tween->apply_(1);
    tween->finished_ = true;
    // Waiting for Update lets the creator still set OnComplete on the returned handle. The tween
    // already counts as inactive, so Kill by handle or target leaves this callback due, while
    // KillAll drops it.
    tween->callbackPending_ = true;
  }
  tweens_.push_back(tween);
  return TweenHandle(std::move(tween));
}

void TweenRunner::Begin(Tween& tween) {
  if (!tween.punchProperty_.empty() && tween.hasTarget_) {
    // Started from a swung value, the new punch would come to rest there.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
      // The copied pointer keeps the tween alive and valid if a callback run by Finish grows the
      // list.
      auto other = tweens_[i];
      // Update marks a tween started before it calls Begin, so the tween must skip itself here. A
      // punch still in its delay has not moved the value and is left alone.
      if (other.get() == &tween || !other->IsActive() || !other->started_) continue;
      if (other->punchProperty_ != tween.punchProperty_ || !other->SharesTargetWith(tween)) continue;
      other->Finish();
      other->killed_ = true;
    }
  }
  // Must follow the loop, so that the getter reads the value the finished punches have put back.
  tween.begin_();
}

TweenHandle TweenRunner::Punch(const Object* target, std::string_view property,
                               std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                               Vector3 punch, float duration, int vibrato, float elasticity) {
  auto tween = std::make_shared<Tween>();
  // Shared by both closures: begin_ fills it and apply_ reads it on later frames.
  auto start = std::make_shared<Vector3>();
  tween->begin_ = [getter, start] { *start = getter(); };
  tween->apply_ = [setter, start, punch, vibrato, elasticity](float progress) {
    // The end writes the stored start itself, so no rounding error is left in the value.
    setter(progress >= 1 ? *start : *start + punch * PunchCurve(progress, vibrato, elasticity));
  };
  // The swing itself is the shape; progress runs linearly.
  tween->ease_ = Ease::Linear;
  // An empty name would mark the tween as no punch, so unnamed punches of one target share a name
  // and replace each other.
  tween->punchProperty_ = property.empty() ? std::string("punch") : std::string(property);
  return Add(std::move(tween), target, duration);
}

// The wait is the tween's duration, so a SetDelay on the handle comes on top of it. The closures
// do nothing but must exist, because Begin and Update call them unchecked.
TweenHandle TweenRunner::Delay(const Object* target, float seconds) {
  auto tween = std::make_shared<Tween>();
  tween->begin_ = [] {};
  tween->apply_ = [](float) {};
  tween->ease_ = Ease::Linear;
  return Add(std::move(tween), target, seconds);
}

int TweenRunner::Stop(const std::vector<std::weak_ptr<char>>& targets, bool complete) {
  int stopped = 0;
  // Callbacks of completed tweens may start new ones; only those that exist now are stopped.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    auto tween = tweens_[i];
    // Tweens already finished or killed, perhaps by a callback earlier in this loop, are neither
    // touched nor counted.
    if (!tween->IsActive()) continue;
    if (std::none_of(targets.begin(), targets.end(),
                     [&](const auto& target) { return tween->IsOfToken(target); }))
      continue;
    if (complete) tween->Finish();
    tween->killed_ = true;
    ++stopped;
  }
  return stopped;
}

// Null answers 0 and does not reach the tweens that have no target.
int TweenRunner::Kill(const Object* target) {
  return target ? Stop({target->LifeToken()}, false) : 0;
}

int TweenRunner::Complete(const Object* target) {
  return target ? Stop({target->LifeToken()}, true) : 0;
}

int TweenRunner::KillAllOf(const SceneObject& object) {
  std::vector<std::weak_ptr<char>> targets = {object.LifeToken(), object.transform().LifeToken()};
  for (const auto& component : object.components()) targets.push_back(component->LifeToken());
  return Stop(targets, false);
}

void TweenRunner::KillAll() {
  // Also cancels the callbacks still due from tweens of no length.
  for (auto& tween : tweens_) tween->killed_ = true;
}

// Counts by flag, as killed tweens stay in the list until the next Update.
size_t TweenRunner::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->IsActive(); }));
}

void TweenRunner::Update() {
  // Tweens added by callbacks during this pass lie beyond the count and first advance in the next
  // one.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    auto tween = tweens_[i];
    if (tween->killed_) continue;
    // Checked before the pending callback, so a destroyed target silences that too.
    if (tween->TargetGone()) {
      tween->killed_ = true;
      continue;
    }
    if (tween->finished_) {
      if (tween->callbackPending_) tween->CallBack();
      continue;
    }
    const float dt = static_cast<float>(tween->unscaled_ ? time_.unscaledDelta() : time_.delta());
    if (!tween->started_) {
      tween->delay_ -= dt;
      if (tween->delay_ > 0) continue;
      // Time beyond the delay counts as progress: a delay of 0.1 with a step of 0.25 starts with
      // 0.15 elapsed.
      tween->elapsed_ = -tween->delay_;
      tween->started_ = true;
      try {
        Begin(*tween);
      } catch (const std::exception& e) {
        Log::Error(std::string("exception starting a tween: ") + e.what());
        tween->killed_ = true;
        continue;
      }
    } else {
      tween->elapsed_ += dt;
    }
    // Frame steps are sums of fractions: the last step of a tween must land on its end.
    constexpr float kTolerance = 1e-5f;
    // The duration is above 0 here, since Add finished the others. With duration 1, an elapsed
    // 0.999995 already counts as the end.
    const float progress =
        tween->elapsed_ >= tween->duration_ - kTolerance ? 1.0f : tween->elapsed_ / tween->duration_;
    try {
      tween->apply_(Evaluate(tween->ease_, progress));
    } catch (const std::exception& e) {
      Log::Error(std::string("exception in a tween: ") + e.what());
      tween->killed_ = true;
      continue;
    }
    if (progress >= 1) tween->CallBack();
  }
  // Runs after the loop because the loop goes by index. A tween of no length that a callback added
  // in this pass stays until its own callback has run.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
    return tween->killed_ || (tween->finished_ && !tween->callbackPending_);
  });
}

namespace Tweens {

TweenRunner& CurrentRunner() {
  return World::Current().tweens();
}

// The closures hold a bare pointer, which works because the transform is also the target: its life
// token is checked before they run in Update.
TweenHandle Move(Transform& transform, Vector3 to, float duration) {
  Transform* t = &transform;
  return World::Current().tweens().To<Vector3>(
      t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}

TweenHandle LocalMove(Transform& transform, Vector3 to, float duration) {
  return FieldTo(&transform, transform.localPosition, to, duration);
}

TweenHandle Scale(Transform& transform, Vector3 to, float duration) {
  return FieldTo(&transform, transform.localScale, to, duration);
}

// The name makes a new punch complete a running one on the same transform. A Scale tween has no
// such name and keeps writing the same field.
TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  return World::Current().tweens().Punch(
      t, "localScale", [t] { return t->localScale; }, [t](const Vector3& v) { t->localScale = v; }, punch,
      duration, vibrato, elasticity);
}

// With a null target no destruction ends the tween, so whatever the closures use must outlive it.
TweenHandle Float(const Object* target, std::function<float()> getter,
                  std::function<void(const float&)> setter, float to, float duration) {
  return World::Current().tweens().To<float>(target, std::move(getter), std::move(setter), to, duration);
}

// The callback is attached after Delay returns, which works even for 0 seconds, as it then runs in
// the next Update.
TweenHandle DelayedCall(const Object* target, float seconds, std::function<void()> callback) {
  return World::Current().tweens().Delay(target, seconds).OnComplete(std::move(callback));
}

int Kill(const Object* target) {
  return World::Current().tweens().Kill(target);
}

int Complete(const Object* target) {
  return World::Current().tweens().Complete(target);
}

int KillAllOf(const SceneObject& object) {
  return World::Current().tweens().KillAllOf(object);
}

}  // namespace Tweens
}  // namespace engine
