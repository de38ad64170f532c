#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

// Shows the frames per second, measured over every `interval` seconds of real time.
class FPSDisplay3D : public engine::Behaviour<FPSDisplay3D> {
 public:
  float interval = 1;
  int measuredFps = 0;
  engine::Ref<engine::ui::Text> fpsString;

  // Throws std::invalid_argument naming this object when `interval` is 0 or less (no time to measure
  // over). Scene builders call it so that such a scene fails to load.
  void CheckSettings() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine MeasureRoutine();
};
