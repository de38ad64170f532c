#include "Scenes/StackedColumn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

// How quickly the follower closes on its place, per second.
constexpr float kGlide = 12;
// A group whose centre is further than this from the canvas's centre line is off the screen.
constexpr float kOffScreen = 960;

// The bottom edge of a rect anchored and pivoted at its top, in its parent's upward coordinates.
float BottomOf(const engine::ui::RectTransform& rect) {
  return rect.anchoredPosition().y - rect.sizeDelta().y;
}

}  // namespace

void StackedColumn::Update() {
  int row = 0;
  for (int i = 0; i < gameObject().childCount(); ++i) {
    engine::SceneObject* child = gameObject().GetChild(i);
    if (!child->activeSelf()) continue;
    auto* rect = engine::ui::RectTransform::Of(*child);
    if (!rect) continue;
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -row * step});
    ++row;
  }
  const auto* own = engine::ui::RectTransform::Of(gameObject());
  if (!follower || !own) return;
  // Rect y grows upwards: from the column's top down past its rows, then the gap.
  const float columnHeight = row > 0 ? (row - 1) * step + rowHeight : 0;
  float target = own->anchoredPosition().y - columnHeight - followerGap;
  if (clearOf && std::abs(clearOf->anchoredPosition().x) < kOffScreen)
    target = std::min(target, BottomOf(*clearOf) - followerGap);
  const engine::Vector2 at = follower->anchoredPosition();
  const float y =
      placed_ ? at.y + (target - at.y) * std::min(1.0f, engine::Time::deltaTime() * kGlide) : target;
  placed_ = true;
  follower->SetAnchoredPosition({at.x, y});
}
