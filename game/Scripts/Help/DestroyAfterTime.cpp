/*
 * Waits in a routine, then passes its own object to ObjectPool::Despawn, which deactivates or
 * destroys it.
 */
#include "Scripts/Help/DestroyAfterTime.h"

#include "Scripts/Help/ObjectPool.h"

void DestroyAfterTime::DespawnAfter(float seconds) {
  StartRoutine(DespawnRoutine(seconds));
}

engine::Routine DestroyAfterTime::DespawnRoutine(float seconds) {
  co_await engine::Wait(seconds);
  ObjectPool::Despawn(gameObject());
}
