#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, per method:
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial90 (about a corner): 0 bottom left, 1 top left, 2 top right, 3 bottom right.
// Radial180 (about an edge's middle): 0 bottom, 1 left, 2 top, 3 right.
// Radial360 (about the centre, starting from the direction of): 0 bottom, 1 right, 2 top, 3 left.
// A radial fill grows clockwise or counter-clockwise from its start; a Radial90 or Radial180 fill sweeps
// its quarter or half turn from one side of the rectangle to the other.
struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  bool clockwise = true;
  float amount = 1;
};

using FillTriangle = std::array<Vector2, 3>;

// The shown part of a filled image as triangles in the rectangle's normalised space ((0, 0) bottom left,
// (1, 1) top right); the backend draws the sprite through them.
std::vector<FillTriangle> FillTriangles(const FillSettings& fill);
// Whether a point of the normalised rectangle is shown.
bool FillCovers(const FillSettings& fill, Vector2 point);

}  // namespace engine::ui
