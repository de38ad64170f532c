/*
 * Starts one endless routine that alternates two idle animations, timing each by its stored length
 * instead of waiting for an end signal.
 */
#include "Scripts/NPCAnimations.h"

#include "engine/core/Random.h"

namespace {

// A figure whose idles have no length would loop without ever waiting.
constexpr float kShortestIdleSeconds = 0.1f;

float Length(const engine::AnimationReference& animation) {
  return animation.duration > kShortestIdleSeconds ? animation.duration : kShortestIdleSeconds;
}

}  // namespace

void NPCAnimations::Start() {
  StartRoutine(IdleLoopRoutine());
}

engine::Routine NPCAnimations::IdleLoopRoutine() {
  while (true) {
    if (skeleton) skeleton->SetAnimationName(idle_1.name);
    // The upper bound is exclusive, so an idle of 2 seconds runs for 6, 8 or 10.
    co_await engine::Wait(Length(idle_1) * static_cast<float>(engine::Random::Range(3, 6)));
    if (skeleton) skeleton->SetAnimationName(idle_2.name);
    co_await engine::Wait(Length(idle_2));
  }
}
