/*
 * Connects a component to its world: switching it on or off is passed on to the current world, and
 * routines are run by that world's scheduler. The component holds only weak references to its
 * routines, so the list never keeps one alive.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored even when the world is not told, as for an object that is inactive or not
  // live.
  if (!owner_ || !owner_->isLive() || !owner_->activeInHierarchy() || !World::HasCurrent()) return;
  if (enabled) {
    World::Current().Wake(*this);
  } else {
    World::Current().Sleep(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  // Reports what the hooks have seen, not the flag: enabled() can be true while this is false
  // under an inactive object.
  return enableDelivered_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    // As with any routine of an inactive object, it would end at once: do not run it at all.
    Log::Warning("routine not started: object '" + (owner_ ? owner_->Path() : std::string("?")) +
                 "' is inactive");
    return RoutineHandle();
  }
  // Drops finished routines at each start, so the list does not grow with every routine ever run.
  std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& r) {
    auto locked = r.lock();
    return !locked || locked->IsOver();
  });
  return RoutineHandle(World::Current().routines().Start(this, std::move(routine)));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto state = handle.Lock();
  // A handle to another component's routine is ignored.
  if (!state || state->owner != this) return;
  World::Current().routines().Stop(state);
}

void Component::StopAllRoutines() {
  if (!World::HasCurrent()) return;
  // The list is moved out first, so the loop is unaffected if stopping a routine changes
  // routines_.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& weak : routines) {
    if (auto state = weak.lock()) World::Current().routines().Stop(state);
  }
}

}  // namespace engine
