#pragma once

#include "engine/anim/FigureAnimation.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

// The idle of an event figure: the main idle for three to five of its lengths, then the second idle once,
// for as long as the figure lives.
class NPCAnimations : public engine::Behaviour<NPCAnimations> {
 public:
  engine::Ref<engine::SkeletonFigure> skeleton;
  engine::AnimationReference idle_1;
  engine::AnimationReference idle_2;

  engine::Routine IdleLoopRoutine();

 protected:
  void Start() override;
};
