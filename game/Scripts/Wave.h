#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

// Two map objects linked by a wave decoration, kept for the scene; nothing reads them.
class Wave : public engine::Behaviour<Wave> {
 public:
  engine::Ref<engine::SceneObject> connectedCell_1;
  engine::Ref<engine::SceneObject> connectedCell_2;
};
