/*
 * Converts boxes given with y down into the y-up anchors, pivot, size and position of a
 * RectTransform, and steps equal boxes along rows, columns and grids. The Box and Layout helpers
 * return changed copies and touch no scene object; Place alone writes to one, so the flip of y
 * happens in one spot.
 */
#include "engine/ui/UiBox.h"

#include <algorithm>
#include <limits>

#include "engine/ui/UiObjects.h"

namespace engine::ui {
namespace {

// Reading coordinates (y down) to the rectangle's fractions (y up).
Vector2 Upwards(Vector2 point) {
  return {point.x, 1 - point.y};
}

}  // namespace

Box Box::WithPivot(Vector2 point) const {
  Box box = *this;
  box.pivot = point;
  return box;
}

Box Box::Moved(Vector2 by) const {
  Box box = *this;
  box.position += by;
  return box;
}

Box Box::Resized(Vector2 newSize) const {
  Box box = *this;
  box.size = newSize;
  return box;
}

Box At(Vector2 anchor, Vector2 position, Vector2 size) {
  Box box;
  box.anchor = anchor;
  box.position = position;
  box.size = size;
  box.pivot = anchor;
  return box;
}

Box Fill(float margin) {
  Box box;
  box.fill = true;
  box.margin = margin;
  return box;
}

RectTransform& Place(SceneObject& object, const Box& box) {
  RectTransform& rect = EnsureRect(object);
  if (box.fill) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners, the size delta is added to the parent's size: a
    // margin of 10 gives -20, which the centred pivot splits into 10 on each side.
    rect.SetSizeDelta({-2 * box.margin, -2 * box.margin});
    rect.SetAnchoredPosition({0, 0});
    return rect;
  }
  const Vector2 anchor = Upwards(box.anchor);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(Upwards(box.pivot));
  rect.SetSizeDelta(box.size);
  // An offset only changes sign, while anchor and pivot are points and become 1 - y: 20 down from
  // the top edge turns into -20 from an anchor at y = 1.
  rect.SetAnchoredPosition({box.position.x, -box.position.y});
  return rect;
}

Box Layout::operator[](int index) const {
  // A column count of 0 or less counts as 1, which keeps the divisions below valid. With 3
  // columns, index 7 lands in column 1 of row 2.
  const int perRow = std::max(columns, 1);
  const int column = index % perRow;
  const int row = index / perRow;
  return first.Moved({step.x * static_cast<float>(column), step.y * static_cast<float>(row)});
}

Layout Row(const Box& first, float gap) {
  // The largest int as column count keeps the boxes in row 0, so the zero y step is never
  // multiplied by anything else.
  return Layout{first, {first.size.x + gap, 0}, std::numeric_limits<int>::max()};
}

Layout CenteredRow(const Box& middle, float gap, int count) {
  Layout row = Row(middle, gap);
  // Moves the first box left by half the distance to the last: five boxes 100 wide with a gap of
  // 20 step by 120, so the shift is -240 and the third box lands on `middle`. A count below 1
  // shifts nothing.
  row.first = middle.Moved({-row.step.x * static_cast<float>(std::max(count, 1) - 1) / 2, 0});
  return row;
}

Layout Column(const Box& first, float gap) {
  return Layout{first, {0, first.size.y + gap}, 1};
}

Layout Grid(const Box& first, Vector2 gap, int columns) {
  return Layout{first, first.size + gap, columns};
}

}  // namespace engine::ui
