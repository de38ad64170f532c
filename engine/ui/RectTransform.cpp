/*
 * Derives a rectangle's size, place and screen shape from its anchors, pivot and size delta, with
 * the local position in the Transform as the only stored place. Sizes are computed upwards through
 * the parents at each call, so nothing has to be refreshed when a parent changes. Anchored
 * positions are derived too, which is why each layout setter goes through one routine that records
 * them, applies the change and writes them back. Screen queries build on the four corners and rely
 * on their order.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vector2 Times(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

// With equal anchors the parent's size is multiplied by zero and drops out, so the rectangle's own
// size cannot change with the parent's.
bool Stretches(const RectTransform& rect) {
  return rect.anchorMin().x != rect.anchorMax().x || rect.anchorMin().y != rect.anchorMax().y;
}

// Every rectangle whose local position depends on `parent`'s size or pivot: its children, and the children
// of those that stretch with it, and so on.
void CollectDependents(const RectTransform& parent, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (const auto& child : parent.gameObject().children()) {
    RectTransform* rect = RectTransform::Of(*child);
    if (!rect) continue;
    out.emplace_back(rect, rect->anchoredPosition());
    // A child of fixed size keeps its own rectangle, so nothing below it is affected and the walk
    // stops there.
    if (Stretches(*rect)) CollectDependents(*rect, out);
  }
}

}  // namespace

// Looks at the direct parent only; an object in between without a rectangle breaks the chain.
RectTransform* RectTransform::parentRect() const {
  SceneObject* parent = gameObject().parent();
  return parent ? Of(*parent) : nullptr;
}

UiRect RectTransform::ParentRect() const {
  RectTransform* parent = parentRect();
  return parent ? parent->rect() : UiRect{};
}

Vector2 RectTransform::AnchorReference() const {
  const UiRect parent = ParentRect();
  // The pivot picks the point between the anchors, on each axis by itself. In a parent 200 wide
  // with a centred pivot, x runs from -100 to 100; both anchors at 1 give 100, so an anchored x of
  // -10 is a local x of 90.
  return parent.min() + Times(parent.size(), Lerp(anchorMin_, anchorMax_, pivot_));
}

Vector2 RectTransform::anchoredPosition() const {
  return transform().localPosition.xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 local = AnchorReference() + position;
  // Only x and y are written, so the object's depth stays as it was.
  Vector3& target = transform().localPosition;
  target.x = local.x;
  target.y = local.y;
}

Vector2 RectTransform::size() const {
  // For a parent 200 wide and anchors 0 to 1, a size delta of -20 gives 180.
  return Times(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::rect() const {
  const Vector2 extent = size();
  return {-pivot_.x * extent.x, -pivot_.y * extent.y, extent.x, extent.y};
}

void RectTransform::ChangeLayout(const std::function<void()>& change) {
  // The positions must be read before the change, as afterwards they would be measured from the
  // new reference points. If a parent grows from 100 to 200 with a centred pivot, a child anchored
  // at its right edge with x -10 goes from local 40 to 90.
  std::vector<std::pair<RectTransform*, Vector2>> kept{{this, anchoredPosition()}};
  CollectDependents(*this, kept);
  change();
  // The order of writing back does not matter: reference points depend on sizes, anchors and
  // pivots, not on local positions.
  for (auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  ChangeLayout([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
  ChangeLayout([&] { anchorMax_ = anchor; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 pivot) {
  ChangeLayout([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  ChangeLayout([&] { sizeDelta_ = sizeDelta; });
}
void RectTransform::SetSize(Vector2 wanted) {
  // The inverse of size(): to be 150 wide across a full span of 200, the delta becomes -50.
  SetSizeDelta(wanted - Times(ParentRect().size(), anchorMax_ - anchorMin_));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const UiRect local = rect();
  const Transform& t = transform();
  return {t.TransformPoint({local.xMin(), local.yMin()}), t.TransformPoint({local.xMin(), local.yMax()}),
          t.TransformPoint({local.xMax(), local.yMax()}), t.TransformPoint({local.xMax(), local.yMin()})};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
  const auto world = WorldCorners();
  const Canvas* canvas = Canvas::RootOf(gameObject());
  const UiScreen* screen = World::HasCurrent() ? World::Current().FindService<UiScreen>() : nullptr;
  // Without a world-space root canvas or a UI screen service, the world x and y are taken as
  // pixels unchanged.
  const bool project = canvas && canvas->renderMode == CanvasRenderMode::WorldSpace && screen;
  std::array<Vector2, 4> corners;
  for (size_t i = 0; i < 4; ++i) corners[i] = project ? screen->WorldToScreen(world[i]) : world[i].xy();
  return corners;
}

UiRect RectTransform::ScreenRect() const {
  const auto corners = ScreenCorners();
  Vector2 lo = corners[0], hi = corners[0];
  // A rotated rectangle gets its axis-aligned bounds, which are larger than the rectangle itself.
  for (const Vector2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return UiRect::FromMinMax(lo, hi);
}

std::optional<Vector2> RectTransform::ScreenToNormalized(Vector2 screen) const {
  // The projections in use (screen-space canvases, orthographic cameras) are affine, so the rectangle is a
  // parallelogram on the screen and one 2x2 solve finds the point in it.
  const auto corners = ScreenCorners();
  const Vector2 across = corners[3] - corners[0];
  const Vector2 up = corners[1] - corners[0];
  const float determinant = across.x * up.y - across.y * up.x;
  // Sides that are parallel or have no length span no area, and the division below would have no
  // meaning.
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  const Vector2 d = screen - corners[0];
  // Cramer's rule for d = u * across + v * up. With sides (200, 0) and (0, 100) and d = (50, 75),
  // the determinant is 20000 and the result (0.25, 0.75). Points outside give values beyond 0..1,
  // and a mirrored rectangle works too because the signs cancel.
  return Vector2{(d.x * up.y - d.y * up.x) / determinant, (across.x * d.y - across.y * d.x) / determinant};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  const auto normalized = ScreenToNormalized(screen);
  if (!normalized) return false;
  constexpr float kEdge = 1e-5f;  // points on the edge count as inside despite rounding
  return normalized->x >= -kEdge && normalized->x <= 1 + kEdge && normalized->y >= -kEdge &&
         normalized->y <= 1 + kEdge;
}

}  // namespace engine::ui
