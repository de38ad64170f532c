/*
 * Checks the turn from window and touch points to output pixels with a bottom left origin, and the
 * order in which affine maps combine.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/Affine2D.h"
#include "engine/backend/sdl/ScreenCoordinates.h"

namespace engine::sdl {
namespace {

TEST(ScreenCoordinates, MouseTurnsOverToTheBottomLeft) {
  const Vector2 point = WindowPointToScreen(10, 20, {1280, 720}, {1280, 720});
  EXPECT_EQ(point, Vector2(10, 700));
}

TEST(ScreenCoordinates, HighDensityDisplayCountsOutputPixels) {
  // The output is twice the window, so 20 down becomes 40, and 720 - 40 = 680.
  const Vector2 point = WindowPointToScreen(10, 20, {640, 360}, {1280, 720});
  EXPECT_EQ(point, Vector2(20, 680));
}

TEST(ScreenCoordinates, TouchIsAFractionOfTheWindow) {
  EXPECT_EQ(TouchPointToScreen(0.5f, 0.25f, {1280, 720}), Vector2(640, 540));
}

TEST(Affine2D, ComposesInOrder) {
  // The right-hand map runs first: 1 * 2 + 100 = 102, where the other order would give 202.
  const Affine2D map = Affine2D::Translation(100, 0) * Affine2D::Scaling(2, 2);
  const SDL_FPoint point = map.Apply(1, 1);
  EXPECT_FLOAT_EQ(point.x, 102);
  EXPECT_FLOAT_EQ(point.y, 2);
  const SDL_FPoint turned = Affine2D::Rotation(90).Apply(1, 0);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);
}

}  // namespace
}  // namespace engine::sdl
