/*
 * Start writes one of the names into the sprite of the Image on the same object; CheckSettings
 * throws on an empty list, where Start only logs a warning.
 */
#include "Scripts/Waypoint.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void Waypoint::CheckSettings() const {
  if (waypoints.empty()) {
    throw std::invalid_argument(gameObject().Path() + " (Waypoint): waypoints is empty; it needs a picture");
  }
}

void Waypoint::Start() {
  auto* image = GetComponent<engine::ui::Image>();
  // Returning here keeps the index below off an empty vector.
  if (!image || waypoints.empty()) {
    engine::Log::Warning(gameObject().Path() + " (Waypoint) has no picture to show");
    return;
  }
  image->sprite =
      waypoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(waypoints.size())))];
}
