#pragma once

#include "engine/core/World.h"

// On a pooled copy: gives its own object back to the pool after a delay. Giving the copy back early (a full
// cache reusing it) deactivates it, which also ends a pending return.
class DestroyAfterTime : public engine::Behaviour<DestroyAfterTime> {
 public:
  void DespawnAfter(float seconds);

 private:
  engine::Routine DespawnRoutine(float seconds);
};
