#pragma once

#include "engine/core/World.h"
#include "engine/render/ActiveComponents.h"

namespace engine {

class Animator;
class SkeletonFigure;
class ParticleEffect;

// Advances every active animator, figure and particle effect at the frame's animation step, in that order and
// each kind in the order it became active. An exception in one component is logged and ends only its step.
class AnimationSystem : public Service {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem() override;

  static AnimationSystem& Of(World& world) { return world.GetService<AnimationSystem>(); }

  ActiveComponents<Animator>& animators() { return animators_; }
  ActiveComponents<SkeletonFigure>& figures() { return figures_; }
  ActiveComponents<ParticleEffect>& particles() { return particles_; }

  void Step();

 private:
  World& world_;
  int hook_ = 0;
  ActiveComponents<Animator> animators_;
  ActiveComponents<SkeletonFigure> figures_;
  ActiveComponents<ParticleEffect> particles_;
};

}  // namespace engine
