#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/core/Component.h"

namespace engine {

// Plays named states whose procedural clips drive the scale, position and opacity of its object (and of
// children named by path). Advances at the animation step of every frame, by scaled time unless told
// otherwise.
//
// - Play(state) starts the state from its beginning (also when it is the current state) and applies its first
//   values at once. A looping state repeats; another state holds its last values when it ends, and from then
//   on the animator writes nothing, so tweens may move the object freely.
// - A value driven by a state keeps a rest value, taken when the animator first drives it: scale tracks
// multiply
//   the rest scale, position tracks add to the rest position. Starting a state puts every driven value that
//   the new state does not drive back to rest.
// - On an inactive object (or one not woken yet), or while the animator is disabled, Play does nothing and
//   answers false: the state, its time and the object stay as they were. An unknown state name is logged and
//   answers false.
// - Each time the animator becomes active and enabled it puts every driven value back to rest and enters
//   `defaultState` (or no state when that is empty), as a freshly shown window would. Bool parameters keep
//   their values.
class Animator : public Behaviour<Animator> {
 public:
  Animator() = default;
  Animator(const Animator& other);

  std::string defaultState;
  float speed = 1;
  bool useUnscaledTime = false;

  // A state of the same name is replaced.
  void AddState(AnimatorState state);
  void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }
  bool HasState(std::string_view name) const { return FindIndex(name) >= 0; }
  // The state's length in seconds; 0 for an unknown name.
  float StateLength(std::string_view name) const;
  const std::vector<AnimatorState>& states() const { return states_; }

  bool Play(std::string_view state);
  // The playing state's name; "" before any.
  const std::string& currentState() const;
  bool IsInState(std::string_view name) const { return current_ >= 0 && currentState() == name; }
  float stateTime() const { return time_; }
  // Seconds played over the state's length: 1 at its end, past 1 for a looping state's later rounds.
  float normalizedTime() const;
  // A state that does not loop has played its whole length.
  bool IsFinished() const { return finished_; }

  void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  bool GetBool(std::string_view name) const;

  // Put every driven value back to rest now, and forget the rest values so the next drive takes new ones.
  void ForgetRestPose();

  // One animation step; the animation system calls it.
  void Step(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Rest {
    std::string path;
    ClipChannel channel;
    Vector3 value;
  };

  int FindIndex(std::string_view name) const;
  void Enter(int index);
  void Apply(float normalized);
  void RestoreRest(const AnimationClip* except);
  void TakeTransition();
  SceneObject* Target(const std::string& path) const;
  Rest& RestFor(const std::string& path, ClipChannel channel, SceneObject& target);
  static Vector3 Read(SceneObject& target, ClipChannel channel);
  static void Write(SceneObject& target, ClipChannel channel, Vector3 value);

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::map<std::string, bool, std::less<>> bools_;
  std::vector<Rest> rest_;
  int current_ = -1;
  float time_ = 0;
  bool finished_ = false;
};

}  // namespace engine
