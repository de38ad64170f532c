/*
 * Hooks one world's animation phase to Step for as long as the service lives; the destructor
 * removes the hook because it captures this. Components put themselves on the lists, as Animator
 * does when enabled, and Step hands each one the time passed since the last frame.
 */
#include "engine/anim/AnimationSystem.h"

#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

template <typename Fn>
void Guarded(const Component& component, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("exception in the animation step of '" + component.gameObject().Path() + "': " + e.what());
  } catch (...) {
    Log::Error("unknown exception in the animation step of '" + component.gameObject().Path() + "'");
  }
}

}  // namespace

AnimationSystem::AnimationSystem(World& world)
    : world_(world), animators_(world), figures_(world), particles_(world) {
  hook_ = world.AddFrameHook(FramePhase::Animation, [this] { Step(); });
}

AnimationSystem::~AnimationSystem() {
  world_.RemoveFrameHook(hook_);
}

void AnimationSystem::Step() {
  const float scaled = static_cast<float>(world_.time().delta());
  const float unscaled = static_cast<float>(world_.time().unscaledDelta());
  animators_.ForEach([&](Animator& animator) {
    Guarded(animator, [&] { animator.Step(animator.useUnscaledTime ? unscaled : scaled); });
  });
  // Figures and particles follow scaled time, so they slow down with the world; an animator can
  // choose the unscaled clock.
  figures_.ForEach([&](SkeletonFigure& figure) { Guarded(figure, [&] { figure.Step(scaled); }); });
  particles_.ForEach([&](ParticleEffect& effect) { Guarded(effect, [&] { effect.Step(scaled); }); });
}

}  // namespace engine
