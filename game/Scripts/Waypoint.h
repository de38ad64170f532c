#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

// A map decoration that shows one of its pictures, drawn at random as it starts.
class Waypoint : public engine::Behaviour<Waypoint> {
 public:
  // Sprite names; at least one (CheckSettings).
  std::vector<std::string> waypoints;

  // Throws std::invalid_argument naming this object when it has no pictures to choose from. Scene builders
  // call it so that such a scene fails to load.
  void CheckSettings() const;

 protected:
  void Start() override;
};
