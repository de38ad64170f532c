/*
 * Plays named states on an object and its children. Enter starts a state, Step moves its time on
 * and poses the tree through Apply, and TakeTransition may then enter another state. Clip values
 * are relative, so RestFor records each driven value before the first write, and every pose is
 * computed from that record. The playing state is kept as an index, with -1 for none.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/GroupAlpha.h"

namespace engine {
namespace {

// Frame steps are sums of fractions: a state whose time is this close to its length has ended.
constexpr float kTolerance = 1e-5f;

bool Drives(const AnimationClip& clip, const std::string& path, ClipChannel channel) {
  for (const auto& track : clip.tracks) {
    if (track.path == path && track.channel == channel) return true;
  }
  return false;
}

}  // namespace

// The rest pose and playback position are not copied: the copy drives its own objects, records
// their values itself and starts in OnEnable.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      defaultState(other.defaultState),
      speed(other.speed),
      useUnscaledTime(other.useUnscaledTime),
      states_(other.states_),
      transitions_(other.transitions_),
      bools_(other.bools_) {}

void Animator::AddState(AnimatorState state) {
  const int found = FindIndex(state.name);
  if (found >= 0) {
    // Replacing in place keeps every index, so current_ still points at the state of that name.
    states_[found] = std::move(state);
  } else {
    states_.push_back(std::move(state));
  }
}

int Animator::FindIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

float Animator::StateLength(std::string_view name) const {
  const int found = FindIndex(name);
  return found < 0 ? 0 : states_[found].length;
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  return current_ >= 0 ? states_[current_].name : kNone;
}

// Not wrapped for a loop: 2.5 means halfway through the third pass. A state without length counts
// as ended.
float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  const float length = states_[current_].length;
  return length <= 0 ? 1 : time_ / length;
}

bool Animator::GetBool(std::string_view name) const {
  auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

// An unknown name leaves the playing state untouched; the name of the playing state restarts it.
bool Animator::Play(std::string_view state) {
  if (!isActiveAndEnabled()) return false;
  const int index = FindIndex(state);
  if (index < 0) {
    Log::Warning("animator of '" + gameObject().Path() + "' has no state '" + std::string(state) + "'");
    return false;
  }
  Enter(index);
  return true;
}

void Animator::Enter(int index) {
  // Puts back what earlier states moved and this clip does not drive. The values it does drive are
  // written by Apply below.
  RestoreRest(&states_[index].clip);
  current_ = index;
  time_ = 0;
  finished_ = false;
  const AnimatorState& state = states_[index];
  // A state with no length shows its end pose at once, and being finished it never reaches the
  // division by length in Step.
  if (state.length <= kTolerance && !state.loop) {
    finished_ = true;
    Apply(1);
  } else {
    Apply(0);
  }
}

void Animator::Step(float deltaTime) {
  if (current_ < 0) return;
  const AnimatorState& state = states_[current_];
  if (!finished_) {
    time_ += deltaTime * speed;
    if (state.loop && state.length > kTolerance) {
      // time_ itself keeps growing, because TakeTransition reads from it that a pass is complete.
      // Length 2 at time 5 gives 0.5.
      Apply(std::fmod(time_, state.length) / state.length);
    } else if (time_ >= state.length - kTolerance) {
      finished_ = true;
      Apply(1);
    } else {
      Apply(time_ / state.length);
    }
  }
  // Also tried for a finished state, since a parameter may change long after its end.
  TakeTransition();
}

void Animator::TakeTransition() {
  const AnimatorState& state = states_[current_];
  const bool playedThrough = finished_ || (state.loop && time_ >= state.length - kTolerance);
  // The first match in list order wins, and at most one is taken per step.
  for (const auto& transition : transitions_) {
    if (!transition.from.empty() && transition.from != state.name) continue;
    // An empty from matches any state. Without this line such a transition would re-enter its own
    // target on every step while its condition held.
    if (transition.from.empty() && transition.to == state.name) continue;
    if (!transition.parameter.empty() && GetBool(transition.parameter) != transition.value) continue;
    if (transition.atEnd && !playedThrough) continue;
    const int target = FindIndex(transition.to);
    if (target < 0) {
      Log::Warning("animator of '" + gameObject().Path() + "' has no state '" + transition.to + "'");
      continue;
    }
    Enter(target);
    return;
  }
}

SceneObject* Animator::Target(const std::string& path) const {
  return path.empty() ? &gameObject() : gameObject().Find(path);
}

Vector3 Animator::Read(SceneObject& target, ClipChannel channel) {
  switch (channel) {
    case ClipChannel::Scale:
      return target.transform().localScale;
    case ClipChannel::Position:
      return target.transform().localPosition;
    case ClipChannel::Alpha: {
      const auto* group = target.GetComponent<GroupAlpha>();
      return {group ? group->alpha : 1.0f, 0, 0};
    }
  }
  return {};
}

void Animator::Write(SceneObject& target, ClipChannel channel, Vector3 value) {
  switch (channel) {
    case ClipChannel::Scale:
      target.transform().localScale = value;
      return;
    case ClipChannel::Position:
      target.transform().localPosition = value;
      return;
    case ClipChannel::Alpha: {
      auto* group = target.GetComponent<GroupAlpha>();
      // Read takes a missing GroupAlpha as opacity 1, so the component can be added on the first
      // write without changing the rest value.
      if (!group) group = &target.AddComponent<GroupAlpha>();
      group->alpha = value.x;
      return;
    }
  }
}

Animator::Rest& Animator::RestFor(const std::string& path, ClipChannel channel, SceneObject& target) {
  for (auto& rest : rest_) {
    if (rest.path == path && rest.channel == channel) return rest;
  }
  // Must happen before the first write to this value, or the clip's own pose would be recorded as
  // rest.
  rest_.push_back({path, channel, Read(target, channel)});
  return rest_.back();
}

void Animator::Apply(float normalized) {
  for (const auto& track : states_[current_].clip.tracks) {
    SceneObject* target = Target(track.path);
    // A child that is not there is skipped and looked up again at the next pose.
    if (!target) continue;
    const Vector3 rest = RestFor(track.path, track.channel, *target).value;
    const Vector3 value = track.Evaluate(normalized);
    switch (track.channel) {
      case ClipChannel::Scale:
        // Multiplied from rest, not from the last pose: rest 2 and track 1.5 give 3 on every
        // frame, with no build-up.
        Write(*target, track.channel, {rest.x * value.x, rest.y * value.y, rest.z * value.z});
        break;
      case ClipChannel::Position:
        Write(*target, track.channel, rest + value);
        break;
      case ClipChannel::Alpha:
        Write(*target, track.channel, {rest.x * value.x, 0, 0});
        break;
    }
  }
}

void Animator::RestoreRest(const AnimationClip* except) {
  for (const auto& rest : rest_) {
    if (except && Drives(*except, rest.path, rest.channel)) continue;
    if (SceneObject* target = Target(rest.path)) Write(*target, rest.channel, rest.value);
  }
}

void Animator::ForgetRestPose() {
  // Restoring comes first, so the next recording does not start from a pose left by a clip.
  RestoreRest(nullptr);
  rest_.clear();
}

void Animator::OnEnable() {
  AnimationSystem::Of(World::Current()).animators().Add(this);
  // Disabling leaves the last pose standing; it is undone here, before the default state starts
  // from the beginning.
  RestoreRest(nullptr);
  current_ = -1;
  time_ = 0;
  finished_ = false;
  if (defaultState.empty()) return;
  const int index = FindIndex(defaultState);
  if (index < 0) {
    Log::Warning("animator of '" + gameObject().Path() + "' has no default state '" + defaultState + "'");
    return;
  }
  Enter(index);
}

void Animator::OnDisable() {
  AnimationSystem::Of(World::Current()).animators().Remove(this);
}

}  // namespace engine
