#pragma once

#include "engine/anim/FigureAnimation.h"
#include "engine/core/Math.h"

namespace engine {

// How the backend draws a figure's sprite this frame, relative to its renderer: moved by `offset` (world
// units), sized by `scale` (around the sprite's bottom centre, the figure's feet), turned by `rotation`
// degrees counter-clockwise, its colour multiplied by `tint` (channels may exceed 1), and `glow` (0..1) of a
// bright additive copy drawn over it.
struct FigurePose {
  Vector2 offset;
  Vector2 scale{1, 1};
  float rotation = 0;
  Color tint = Color::White();
  float glow = 0;
};

// The pose of a motion at `progress` (0..1 of one play of the animation). `facing` is the figure's forward
// direction (its x sign decides where a lunge goes), `amplitude` scales every movement.
FigurePose PoseFor(FigureMotion motion, float progress, Vector2 facing, float amplitude);

// Two poses at once, as tracks layer: offsets and rotations add, scales and tints multiply, the larger glow.
FigurePose Combine(const FigurePose& base, const FigurePose& layer);

}  // namespace engine
