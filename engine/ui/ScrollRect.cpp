/*
 * Scrolls one rectangle inside another. Drags, the wheel, per-frame upkeep and calls from code all
 * work out a wanted lower-left corner for the content in the viewport's own space, and the
 * difference from the present corner becomes a change of the content's local position.
 * PlaceContent clamps that corner for drags, the wheel and Update, while SetNormalizedPosition
 * clamps its input instead. The scroll position is not stored but read back from the transforms
 * each time; just the start of a drag is remembered between events.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

constexpr float kLarger = 1e-3f;  // content this little larger than the viewport counts as fitting

float& Axis(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

bool Overflows(const UiRect& bounds, const UiRect& view, int axis) {
  return Axis(bounds.size(), axis) > Axis(view.size(), axis) + kLarger;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* own = viewport.get()) return own;
  return RectTransform::Of(gameObject());
}

bool ScrollRect::HandlesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
         type == PointerEventType::EndDrag || type == PointerEventType::Scroll;
}

// The four corners go through world space into the viewport's, so scaled or turned content still
// gives an upright enclosing box. Empty without content or a view; the other methods rely on that
// check before they dereference either.
std::optional<UiRect> ScrollRect::ContentBounds() const {
  const RectTransform* moved = content.get();
  const RectTransform* view = View();
  if (!moved || !view) return std::nullopt;
  const Transform& space = view->transform();
  const auto corners = moved->WorldCorners();
  Vector2 lo = space.InverseTransformPoint(corners[0]).xy(), hi = lo;
  for (const Vector3& corner : corners) {
    const Vector2 at = space.InverseTransformPoint(corner).xy();
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
  }
  return UiRect::FromMinMax(lo, hi);
}

// Callers must have had a result from ContentBounds first, since neither pointer is checked here.
// Two points are converted and subtracted so that positions cancel out and just rotation and scale
// act on the delta.
void ScrollRect::MoveContentBy(Vector2 viewportDelta) {
  if (viewportDelta == Vector2{}) return;
  Transform& moved = content->transform();
  const Transform& space = View()->transform();
  Vector3 from = space.TransformPoint(Vector3{});
  Vector3 to = space.TransformPoint(viewportDelta);
  if (const Transform* parent = moved.parent()) {
    from = parent->InverseTransformPoint(from);
    to = parent->InverseTransformPoint(to);
  }
  moved.localPosition.x += to.x - from.x;
  moved.localPosition.y += to.y - from.y;
}

void ScrollRect::PlaceContent(Vector2 corner) {
  const auto bounds = ContentBounds();
  if (!bounds) return;
  const UiRect view = View()->rect();
  Vector2 target = bounds->min();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float viewMin = Axis(view.min(), axis);
    // With a view from 0 to 100 and content 300 wide, the corner may lie from -200 (right edges
    // meet) to 0 (left edges meet).
    const float lastCorner = Axis(view.max(), axis) - Axis(bounds->size(), axis);
    if (Overflows(*bounds, view, axis)) {
      Axis(target, axis) = std::clamp(Axis(corner, axis), lastCorner, viewMin);
    } else {
      // Content that fits is not scrolled; it only stays inside the view (a list that shrank while
      // scrolled comes back into sight).
      Axis(target, axis) = std::clamp(Axis(target, axis), viewMin, std::max(viewMin, lastCorner));
    }
  }
  MoveContentBy(target - bounds->min());
}

Vector2 ScrollRect::normalizedPosition() const {
  const auto bounds = ContentBounds();
  if (!bounds) return {};
  const UiRect view = View()->rect();
  Vector2 position;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Overflows(*bounds, view, axis)) continue;
    const float room = Axis(bounds->size(), axis) - Axis(view.size(), axis);
    // View from 0 to 100, content 300 wide with its left edge at -50: room is 200 and the position
    // 50 / 200 = 0.25.
    Axis(position, axis) = (Axis(view.min(), axis) - Axis(bounds->min(), axis)) / room;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  const auto bounds = ContentBounds();
  if (!bounds) return;
  const UiRect view = View()->rect();
  Vector2 target = bounds->min();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Overflows(*bounds, view, axis)) continue;
    const float room = Axis(bounds->size(), axis) - Axis(view.size(), axis);
    Axis(target, axis) = Axis(view.min(), axis) - Clamp01(Axis(position, axis)) * room;
  }
  MoveContentBy(target - bounds->min());
}

std::optional<Vector2> ScrollRect::ViewportPoint(Vector2 screen) const {
  const RectTransform* view = View();
  if (!view) return std::nullopt;
  const auto normalized = view->ScreenToNormalized(screen);
  if (!normalized) return std::nullopt;
  const UiRect area = view->rect();
  return Vector2{area.x + normalized->x * area.width, area.y + normalized->y * area.height};
}

void ScrollRect::Scroll(Vector2 wheel) {
  const auto bounds = ContentBounds();
  if (!bounds) return;
  // A list that scrolls one way only takes the wheel's other axis too: a plain wheel moves a row of cards.
  if (vertical && !horizontal && wheel.y == 0) wheel.y = wheel.x;
  // The sign turns wheel up into a move to the left, towards the start of the row.
  if (horizontal && !vertical && wheel.x == 0) wheel.x = -wheel.y;
  // Reference pixels are the canvas's units; the viewport may be scaled within it.
  float unitsPerReferencePixel = 1;
  if (const Canvas* canvas = Canvas::RootOf(gameObject())) {
    const float canvasScale = canvas->transform().lossyScale().y;
    const float viewScale = View()->transform().lossyScale().y;
    if (canvasScale != 0 && viewScale != 0) unitsPerReferencePixel = std::abs(canvasScale / viewScale);
  }
  // The view moves with the wheel (away from the player: up), so the content moves the other way.
  PlaceContent(bounds->min() - wheel * (scrollSensitivity * unitsPerReferencePixel));
}

void ScrollRect::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
  switch (type) {
    case PointerEventType::BeginDrag: {
      const auto pointer = ViewportPoint(data.position);
      const auto bounds = ContentBounds();
      dragging_ = pointer && bounds;
      if (!dragging_) return;
      dragStartPointer_ = *pointer;
      // Each Drag is measured from this start, not from the last event, so a pointer dragged past
      // the end must come back as far before the content moves again.
      dragStartCorner_ = bounds->min();
      break;
    }
    case PointerEventType::Drag:
      if (!dragging_) return;
      if (const auto pointer = ViewportPoint(data.position))
        PlaceContent(dragStartCorner_ + (*pointer - dragStartPointer_));
      break;
    case PointerEventType::EndDrag:
      dragging_ = false;
      break;
    case PointerEventType::Scroll:
      Scroll(data.scrollDelta);
      break;
    default:
      break;
  }
}

void ScrollRect::Update() {
  // Asking for the corner it already has runs the clamp alone; content within bounds gives a zero
  // delta, and its transform is not written.
  if (const auto bounds = ContentBounds()) PlaceContent(bounds->min());
}

}  // namespace engine::ui
