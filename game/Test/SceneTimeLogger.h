#pragma once

#include <string>

#include "engine/core/World.h"

// A debug readout: logs every frame how long ago its scene started.
class SceneTimeLogger : public engine::Behaviour<SceneTimeLogger> {
 public:
  float startTime = 0;

  // The logged line for that many seconds.
  static std::string Line(float seconds);

 protected:
  void Start() override;
  void Update() override;
};
