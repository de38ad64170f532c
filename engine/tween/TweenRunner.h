#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;
class Time;
class Transform;

// Every tween of a world, updated in creation order at frame step 5, so where tweens overlap on one
// property the newest one has the last word. A tween whose target is destroyed ends silently. Targets are
// known by their life token, so no call by target reaches a destroyed object's tweens through a new object
// made at the same address.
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
  // `elasticity` (0..1) how far each swing goes back past the start. A punch that begins while another punch
  // of the same target and property is under way completes that one first, so it starts from the rest value
  // and the value comes back to rest however often it is punched.
  TweenHandle Punch(const Object* target, std::string_view property, std::function<Vector3()> getter,
                    std::function<void(const Vector3&)> setter, Vector3 punch, float duration, int vibrato,
                    float elasticity);

  // A tween that only counts time and calls back, e.g. a delayed call.
  TweenHandle Delay(const Object* target, float seconds);

  // Stops every tween of the target where it is, without callbacks; answers how many.
  int Kill(const Object* target);
  // Every tween of the target jumps to its end and calls back; answers how many.
  int Complete(const Object* target);
  // Kills the tweens of the object itself, of its transform and of every component on it (what an object that
  // is hidden or destroyed leaves behind). Its children's tweens run on; materials are targets of their own.
  int KillAllOf(const SceneObject& object);
  void KillAll();
  size_t ActiveCount() const;

  void Update();

 private:
  TweenHandle Add(std::shared_ptr<Tween> tween, const Object* target, float duration);
  // Takes the tween's start value, first completing the punch it replaces.
  void Begin(Tween& tween);
  // Kills, or completes, the active tweens of any of the targets' life tokens.
  int Stop(const std::vector<std::weak_ptr<char>>& targets, bool complete);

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
int Kill(const Object* target);
int Complete(const Object* target);
int KillAllOf(const SceneObject& object);
}  // namespace Tweens

}  // namespace engine
