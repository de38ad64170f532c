#pragma once

#include "engine/core/World.h"

// A description panel that pops in half a second after it is shown and vanishes at once when hidden; hiding
// it before the pop-in cancels it.
class ShowDiscription : public engine::Behaviour<ShowDiscription> {
 public:
  static constexpr float kDelaySeconds = 0.5f;
  static constexpr float kPopSeconds = 0.1f;

  engine::RoutineHandle showRoutine;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowRoutine();
};
