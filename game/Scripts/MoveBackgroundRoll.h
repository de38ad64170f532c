#pragma once

#include "engine/core/World.h"
#include "engine/render/Material.h"

// The rolling variant of MoveBackground, for a background drawn in the 2D world (the object's sprite
// renderer first): the same sideways scroll of its main texture, (t × speed, 0) wrapped.
class MoveBackgroundRoll : public engine::Behaviour<MoveBackgroundRoll> {
 public:
  // Texture widths a second; negative scrolls to the left.
  float speed = -0.1f;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::MaterialPtr material_;
};
