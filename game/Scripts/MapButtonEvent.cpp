#include "Scripts/MapButtonEvent.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void MapButtonEvent::ShowBoss(int boss) {
  for (const auto& figure : bosses) {
    if (figure) figure->SetActive(false);
  }
  if (boss < 1 || boss > static_cast<int>(bosses.size()) || !bosses[boss - 1]) {
    engine::Log::Warning("map boss " + std::to_string(boss) + " has no figure on the boss node");
    return;
  }
  bosses[boss - 1]->SetActive(true);
}

bool MapButtonEvent::Leads(const engine::SceneObject& node) const {
  for (const auto& next : nextEvents) {
    if (next.get() == &node) return true;
  }
  return false;
}

namespace {

// The node's picture in the colour of its kind: chests gold, elite fights and the boss red, shops orange,
// fights parchment, questions pale blue.
engine::Color KindColor(MapButtonEvent::TypeMapButton kind) {
  using Kind = MapButtonEvent::TypeMapButton;
  switch (kind) {
    case Kind::chest:
      return {0.98f, 0.82f, 0.42f, 1};
    case Kind::elite:
    case Kind::boss:
      return {0.9f, 0.3f, 0.3f, 1};
    case Kind::shop:
      return {0.95f, 0.55f, 0.25f, 1};
    case Kind::enemie:
      return {0.96f, 0.91f, 0.8f, 1};
    case Kind::eventMap:
      break;
  }
  return {0.62f, 0.75f, 0.95f, 1};
}

}  // namespace

void MapButtonEvent::RefreshLook() {
  if (auto* image = gameObject().GetComponent<engine::ui::Image>()) {
    const engine::Color color = KindColor(typeMapButton);
    image->color = passed ? engine::Color{color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, 0.75f} : color;
  }
  if (!reachable) transform().localScale = {1, 1, 1};
}

void MapButtonEvent::Update() {
  if (!reachable) return;
  // A slow pulse of a tenth of the node's size.
  const float pulse = 1 + 0.1f * std::sin(engine::Time::time() * 4.0f);
  transform().localScale = {pulse, pulse, 1};
}
