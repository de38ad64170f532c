#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

// A list larger than its window: the `content` rectangle moves inside the `viewport` rectangle (give the
// viewport a Mask, and a graphic so that presses between the items reach it), the content under the viewport.
//
// Dragging anywhere over the view moves the content with the pointer; the mouse wheel moves it by
// `scrollSensitivity` reference pixels (canvas units) a notch, away from the player showing what lies above.
// The content stays within its bounds: its edges never come inside the viewport's, on an axis where it is
// larger than the viewport. Where it is not larger it does not scroll; it is only kept inside the viewport
// (a list that shrinks while scrolled comes back into sight). An axis turned off is left alone. Buttons on
// the content still
// click when pressed and let go; a press that moves past the drag threshold scrolls instead, and clicks
// nothing.
class ScrollRect : public Behaviour<ScrollRect>, public PointerHandler {
 public:
  Ref<RectTransform> content;
  // The window onto the content; the scroll rect's own rectangle when empty.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 40;

  // Where the view stands on each axis: 0 at the content's left (bottom), 1 at its right (top). An axis on
  // which the content is not larger than the viewport reads 0.
  Vector2 normalizedPosition() const;
  // Moves the content there (clamped to 0..1); axes on which it is not larger than the viewport stay.
  void SetNormalizedPosition(Vector2 position);
  bool dragging() const { return dragging_; }

  bool HandlesPointerEvent(PointerEventType type) const override;
  void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

 protected:
  // Keeps the content in its bounds when it or the viewport changes size.
  void Update() override;

 private:
  RectTransform* View() const;
  // The content's rectangle in the viewport's space (the same space as the viewport's rect()).
  std::optional<UiRect> ContentBounds() const;
  // Puts the content's lower-left corner at `corner` (viewport space) on the axes that scroll, within
  // bounds.
  void PlaceContent(Vector2 corner);
  void MoveContentBy(Vector2 viewportDelta);
  std::optional<Vector2> ViewportPoint(Vector2 screen) const;
  void Scroll(Vector2 wheel);

  bool dragging_ = false;
  Vector2 dragStartPointer_;
  Vector2 dragStartCorner_;
};

}  // namespace engine::ui
