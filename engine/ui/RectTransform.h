#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

// The rectangle of a UI object, laid out in its parent's rectangle.
//
// Anchors (0..1 in the parent's rectangle) give the reference the object hangs from; the pivot (0..1 in its
// own rectangle) is the point that stands at the anchored position; the size is the anchors' span in the
// parent plus `sizeDelta`. The object's Transform stays the one truth of where it is: the anchored position
// is read from and written to its local position, so transform moves and tweens and anchored-position
// tweens work on the same place. Like the parent's own size, changing anchors, pivot or size keeps the
// anchored positions of this object and its children, which therefore move with the rectangle they hang in.
//
// Under a screen-space canvas world coordinates are screen pixels; under a world-space canvas they are
// world units, turned into screen pixels by the UI screen's projection.
class RectTransform : public Behaviour<RectTransform> {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 sizeDelta);

  // The pivot's position relative to the anchors' reference point, in the parent's units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // The rectangle's size, and setting it whatever the anchors span.
  Vector2 size() const;
  void SetSize(Vector2 size);
  // The rectangle in the object's own space, the pivot at the origin.
  UiRect rect() const;

  // Corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;
  std::array<Vector2, 4> ScreenCorners() const;
  // The smallest screen rectangle holding the four corners.
  UiRect ScreenRect() const;
  // Where a screen point lies in the rectangle: (0, 0) bottom left, (1, 1) top right; none for a
  // rectangle without area.
  std::optional<Vector2> ScreenToNormalized(Vector2 screen) const;
  bool ContainsScreenPoint(Vector2 screen) const;

  // The rectangle of the parent object, if it has one.
  RectTransform* parentRect() const;
  static RectTransform* Of(const SceneObject& object) { return object.GetComponent<RectTransform>(); }

 private:
  UiRect ParentRect() const;
  Vector2 AnchorReference() const;
  void ChangeLayout(const std::function<void()>& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine::ui
