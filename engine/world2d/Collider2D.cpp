/*
 * Lists enabled colliders under the base type, so casts find different shapes in one list of the
 * current world.
 */
#include "engine/world2d/Collider2D.h"

#include "engine/core/World.h"
#include "engine/render/ActiveComponents.h"

namespace engine {

void Collider2D::OnEnable() {
  ActiveComponents<Collider2D>::Of(World::Current()).Add(this);
}

void Collider2D::OnDisable() {
  ActiveComponents<Collider2D>::Of(World::Current()).Remove(this);
}

}  // namespace engine
