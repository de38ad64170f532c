#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Screens are laid out in reading coordinates, as sketches measure them: (0, 0) is the parent's top left,
// x grows to the right and y downwards, in reference pixels (a screen-space canvas is 1920×1080 of them).
// `Place` turns a box into the RectTransform's anchors (which keep y upwards).
namespace Anchor {
inline constexpr Vector2 TopLeft{0, 0};
inline constexpr Vector2 Top{0.5f, 0};
inline constexpr Vector2 TopRight{1, 0};
inline constexpr Vector2 Left{0, 0.5f};
inline constexpr Vector2 Center{0.5f, 0.5f};
inline constexpr Vector2 Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 1};
inline constexpr Vector2 Bottom{0.5f, 1};
inline constexpr Vector2 BottomRight{1, 1};
}  // namespace Anchor

// Where a UI object stands in its parent: the box's `pivot` point lies `position` away from the parent's
// `anchor` point. Both points are fractions in reading coordinates; the pivot is the anchor unless changed,
// so a box hangs from the corner or edge it is anchored to and follows it when the screen's shape changes.
struct Box {
  Vector2 anchor = Anchor::Center;
  Vector2 position;
  Vector2 size{100, 100};
  Vector2 pivot = Anchor::Center;
  // Stretched over the whole parent, `margin` in from every side; anchor, position, size and pivot unused.
  bool fill = false;
  float margin = 0;

  Box WithPivot(Vector2 point) const;
  Box Moved(Vector2 by) const;
  Box Resized(Vector2 newSize) const;
};

// `At(Anchor::TopRight, {-20, 20}, {64, 64})`: a 64-pixel square 20 pixels in from the top right corner.
Box At(Vector2 anchor, Vector2 position, Vector2 size);
// The whole parent, `margin` in from every side (dim layers, backgrounds, a window's root).
Box Fill(float margin = 0);

// Lays the object out in its parent by the box (a RectTransform is added when it has none).
RectTransform& Place(SceneObject& object, const Box& box);

// Equal boxes in a row, a column or a grid: `layout[i]` is the i-th box, the first moved by whole steps
// (the box's size and the gap) to the right and, in a grid, downwards row by row.
struct Layout {
  Box first;
  Vector2 step;
  int columns = 1;

  Box operator[](int index) const;
};

Layout Row(const Box& first, float gap);
// A row of `count` boxes whose middle stands where `middle` does (five cards centred on the screen).
Layout CenteredRow(const Box& middle, float gap, int count);
Layout Column(const Box& first, float gap);
Layout Grid(const Box& first, Vector2 gap, int columns);

}  // namespace engine::ui
