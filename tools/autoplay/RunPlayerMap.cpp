// The plain player on the map: the next node among those it can reach, fights and question marks liked
// best, the shop when there is gold to spend, elites only in good health.
#include <algorithm>

#include "RunPlayer.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MapButtonEvent.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace autoplay {
namespace {

using Kind = MapButtonEvent::TypeMapButton;
constexpr const char* kMapView = "MapCanvas/Screen/View";
constexpr int kMostScrolls = 60;

// The value is a relative weight, not a chance: with a fight at 3 and a shop at 0.5 within reach,
// the fight is drawn 3 times in 3.5, about 86 %.
double Liking(const MovingDice& c, Kind kind) {
  // A missing hero or a full life of zero counts as full health, which also keeps the division
  // from running on zero.
  const float life =
      c.hero && c.hero->allLife > 0 ? static_cast<float>(c.hero->curLife) / c.hero->allLife : 1;
  switch (kind) {
    case Kind::enemie:
      return 3;
    case Kind::eventMap:
      return 2;
    case Kind::chest:
      return 2;
    case Kind::shop:
      return c.gold >= c.cellShopRelic ? 3 : 0.5;
    case Kind::elite:
      return life > 0.7f ? 1.5 : 0.2;
    case Kind::boss:
      return 1;
  }
  return 1;
}

}  // namespace

bool RunPlayer::ActOnMap() {
  MovingDice& c = *Controller();
  if (!c.canvasMap || !c.canvasMap->gameObject().activeInHierarchy() || c.heroMoving) return false;
  // Opened over a level only to look: closed again.
  if (c.closeMapButton && c.closeMapButton->activeSelf())
    return ClickObject(*c.closeMapButton, "close the map");
  const std::vector<int> reachable = c.ReachableNodes(StoredKeys::Get(StoredKeys::MapPosHero));
  if (reachable.empty()) return false;
  std::vector<double> weights;
  // A node without an event gets weight 0 instead of being skipped, so that weights and reachable
  // keep the same indices.
  for (int node : reachable)
    weights.push_back(c.eventsMapCur[node] ? Liking(c, c.eventsMapCur[node]->typeMapButton) : 0);
  std::discrete_distribution<int> pick(weights.begin(), weights.end());
  const int node = reachable[pick(random_)];
  engine::SceneObject& button = c.eventsMapCur[node]->gameObject();
  if (!BringIntoView(button)) return false;
  if (!ClickObject(button, "map node " + std::to_string(node))) return false;
  // Counted only once the click has gone through; clearing done_ lets the next level's windows
  // make their one-time choices again.
  ++report_.levelsPlayed;
  done_.clear();
  return true;
}

bool RunPlayer::BringIntoView(engine::SceneObject& node) {
  engine::SceneObject* view = Find(kMapView);
  if (!view) return hands_->CanReach(node);
  // Reach and aim point are read afresh after each scroll, and the cap ends the loop for a node
  // that never comes into reach.
  for (int scroll = 0; scroll < kMostScrolls && !hands_->CanReach(node); ++scroll) {
    const engine::ui::UiRect rect = engine::ui::RectTransform::Of(*view)->ScreenRect();
    const float y = hands_->AimPoint(node).y;
    const float middle = rect.y + rect.height / 2;
    hands_->Scroll(*view, {0, y > middle ? 1.0f : -1.0f});
  }
  return hands_->CanReach(node);
}

}  // namespace autoplay
