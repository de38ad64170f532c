/*
 * Checks the orthographic camera: converting points between screen and world, following the
 * window's shape, choosing the main camera and being tweened. Each test makes a TestWorld first,
 * because the objects and the window size belong to it. Most expected numbers follow from the view
 * being twice orthographicSize high and as wide as the screen's aspect makes it.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/platform/PlatformService.h"
#include "engine/world2d/Camera.h"
#include "engine/world2d/WorldTweens.h"

using namespace engine;

namespace {

struct ScreenCase {
  float size;
  Vector3 screen;
  Vector2 world;
};

// The screen is 1920×1080 and the camera stands at (2, 1): size 5 shows 10 units from bottom to top, size 2.5
// shows 5, so one pixel is 10/1080 or 5/1080 of a unit.
TEST(CameraTest, ScreenAndWorldPointsConvertBothWaysAtTwoSizes) {
  // The offset of 108 pixels right and 54 down is 1 and 0.5 units at size 5, giving (3, 0.5), and
  // half of that at size 2.5, giving (2.5, 0.75).
  const ScreenCase cases[] = {
      {5, {960, 540, 0}, {2, 1}},
      {5, {0, 0, 0}, {2 - 5 * 16.0f / 9, -4}},
      {5, {1920, 1080, 0}, {2 + 5 * 16.0f / 9, 6}},
      {5, {960 + 108, 540 - 54, 0}, {3, 0.5f}},
      {2.5f, {960, 540, 0}, {2, 1}},
      {2.5f, {0, 0, 0}, {2 - 2.5f * 16.0f / 9, -1.5f}},
      {2.5f, {960 + 108, 540 - 54, 0}, {2.5f, 0.75f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " screen " << c.screen.x << "," << c.screen.y);
    TestWorld test;
    SceneObject& object = NewObject("Main Camera");
    object.transform().localPosition = {2, 1, -10};
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = c.size;

    const Vector3 world = camera.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-3);
    EXPECT_NEAR(world.y, c.world.y, 1e-3);
    // A screen z of 0 means no distance from the camera, so the point lies in the camera's own
    // plane at -10.
    EXPECT_NEAR(world.z, -10, 1e-6);

    const Vector3 back = camera.WorldToScreenPoint({c.world.x, c.world.y, 0});
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    // On the way back z is the depth in front of the camera: from -10 to a point at 0 is 10.
    EXPECT_NEAR(back.z, 10, 1e-6);
  }
}

TEST(CameraTest, AspectFollowsTheScreen) {
  TestWorld test;
  Camera& camera = NewObject("Camera").AddComponent<Camera>();
  EXPECT_FLOAT_EQ(camera.aspect(), 16.0f / 9);
  PlatformService::Of(test.world()).headless()->SetWindowSize(1000, 1000);
  // The aspect is right straight after the resize, with no frame run in between.
  EXPECT_FLOAT_EQ(camera.aspect(), 1);
  EXPECT_EQ(camera.ViewSize(), (Vector2{10, 10}));
  // The camera stands at the origin and shows 10 units across, so the right edge of the window is
  // at 5.
  EXPECT_NEAR(camera.ScreenToWorldPoint({1000, 500, 0}).x, 5, 1e-4);
}

TEST(CameraTest, ADegenerateSizeOrScreenStaysFinite) {
  TestWorld test;
  Camera& camera = NewObject("Camera").AddComponent<Camera>();
  camera.orthographicSize = 0;
  // With both the view and the window at zero, a plain conversion would divide by zero. The test
  // asks for finite results and leaves their values open.
  PlatformService::Of(test.world()).headless()->SetWindowSize(0, 0);
  const Vector3 world = camera.ScreenToWorldPoint({10, 10, 0});
  const Vector3 screen = camera.WorldToScreenPoint({1, 1, 0});
  EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
  EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
}

TEST(CameraTest, TheMainCameraIsTheFirstActiveOneTaggedSo) {
  TestWorld test;
  EXPECT_EQ(Camera::main(), nullptr);
  SceneObject& other = NewObject("UI Camera");
  other.AddComponent<Camera>();
  // An active camera without the tag does not count as the main one.
  EXPECT_EQ(Camera::main(), nullptr);
  SceneObject& main = NewObject("Main Camera");
  main.tag = "MainCamera";
  Camera& camera = main.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &camera);
  main.SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main.SetActive(true);
  // Disabling the component alone is enough to lose the role, though its object is active again.
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraTest, TheAttackZoomTweensSizeAndLocalHeight) {
  TestWorld test;
  SceneObject& object = NewObject("Main Camera");
  object.transform().localPosition = {3, 0, -10};
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 7;
  Tweens::OrthoSize(camera, 6, 0.2f);
  Tweens::LocalMoveY(object.transform(), -1, 0.2f);
  // Six frames are 0.1 s, half of the tween, so the size must lie strictly between 7 and 6
  // whatever the ease.
  test.Frames(6);
  EXPECT_GT(camera.orthographicSize, 6);
  EXPECT_LT(camera.orthographicSize, 7);
  test.Frames(6);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 6);
  // x and z keep their values, as the move tween writes the height alone.
  EXPECT_EQ(object.transform().localPosition, (Vector3{3, -1, -10}));
}

}  // namespace
