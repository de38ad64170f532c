#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class Time;
class Transform;

// Every tween of a world, updated in creation order at frame step 5, so where tweens overlap on one
// property the newest one has the last word. A tween whose target is destroyed ends silently.
class TweenRunner {
 public:
  explicit TweenRunner(const Time& time) : time_(time) {}

  template <typename T>
  TweenHandle To(const Object* target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                 float duration) {
    auto tween = std::make_shared<Tween>();
    auto start = std::make_shared<T>();
    tween->begin_ = [getter, start] { *start = getter(); };
    tween->apply_ = [setter, start, end](float eased) {
      setter(eased >= 1 ? end : LerpUnclamped(*start, end, eased));
    };
    return Add(std::move(tween), target, duration);
  }

  // Shakes a vector value around its start and lands exactly on it. `vibrato` is the number of swings,
  // `elasticity` (0..1) how far each swing goes back past the start.
  TweenHandle Punch(const Object* target, std::function<Vector3()> getter,
                    std::function<void(const Vector3&)> setter, Vector3 punch, float duration, int vibrato,
                    float elasticity);

  // A tween that only counts time and calls back, e.g. a delayed call.
  TweenHandle Delay(const Object* target, float seconds);

  // Kills every tween of the target; with complete each jumps to its end and calls back.
  int Kill(const Object* target, bool complete = false);
  void KillAll();
  size_t ActiveCount() const;

  void Update();

 private:
  TweenHandle Add(std::shared_ptr<Tween> tween, const Object* target, float duration);
  static void Complete(Tween& tween);

  const Time& time_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

// Punch curve in 0..1 progress: 0 at both ends.
float PunchCurve(float progress, int vibrato, float elasticity);

// The game's spelling of the common transform tweens, on the current world's runner.
namespace Tweens {
// The current world's runner.
TweenRunner& CurrentRunner();

// Tweens a plain field of the target object; the field lives and dies with its target, whose destruction ends
// the tween before the field could be touched.
template <typename T>
TweenHandle FieldTo(const Object* target, T& field, T to, float duration) {
  T* value = &field;
  return CurrentRunner().To<T>(
      target, [value] { return *value; }, [value](const T& v) { *value = v; }, to, duration);
}

TweenHandle Move(Transform& transform, Vector3 to, float duration);
TweenHandle LocalMove(Transform& transform, Vector3 to, float duration);
TweenHandle Scale(Transform& transform, Vector3 to, float duration);
TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1);
TweenHandle Float(const Object* target, std::function<float()> getter,
                  std::function<void(const float&)> setter, float to, float duration);
TweenHandle DelayedCall(const Object* target, float seconds, std::function<void()> callback);
int Kill(const Object* target, bool complete = false);
}  // namespace Tweens

}  // namespace engine
