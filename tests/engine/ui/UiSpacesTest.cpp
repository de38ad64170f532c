/*
 * Checks the conversions between screen pixels, a rect's own space and the world, and the placing
 * of a rect under a screen point. Each test builds a fresh SpacesScene and compares against pixel
 * positions worked out by hand. The parameterised test runs one set of round trips over rects that
 * hang in different ways; the others cover anchored placement, the main camera and a parent that
 * cannot be inverted. The screen is smaller than the canvas's 1920 x 1080 units, so mixing up
 * pixels and canvas units gives wrong numbers.
 */
#include "engine/ui/UiSpaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/world2d/Camera.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Allows a hundredth of a unit for float rounding through several transforms, and names the
// failing point, since one test makes many such checks.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-2) << what;
}

// A 1280 x 720 screen (canvas scale 2/3) with a main camera at (2, 1) showing 5 units above and below.
struct SpacesScene {
  // Has to stay the first member: members are initialised in order, and the objects below are
  // created in this world.
  TestWorld test{TestWorldOptions::Flow(1280, 720)};
  SceneObject& cameraObject = NewObject("Main Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  SceneObject& canvasObject = NewUiObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();

  SpacesScene() {
    // WorldToScreenPoint and ScreenToWorldPoint are handed no camera, so the scene has to provide
    // the main one before they are called.
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {2, 1, -10};
  }
};

struct PlacementCase {
  // Also becomes the test's name, so it may hold only letters, digits and underscores and must be
  // unique.
  const char* what;
  // Builds the rect to place (its parents too) in the scene.
  std::function<RectTransform&(SpacesScene&)> build;
};

class ScreenPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ScreenPlacement, PutsThePivotUnderThePointerWhateverTheAnchors) {
  SpacesScene scene;
  RectTransform& rect = GetParam().build(scene);
  const Vector2 pointer{300, 200};
  // Asserted, not just expected, because the checks below mean nothing if the rect was not moved.
  ASSERT_TRUE(SetScreenPosition(rect, pointer));
  ExpectNear(ScreenPointOf(rect.transform()), pointer, "the pivot");
  // A rect's own space has its origin at the pivot, so the point under the pivot is zero whatever
  // the pivot's setting.
  ExpectNear(*ScreenToLocalPoint(rect, pointer), {0, 0}, "the pointer in the rect's own space");
  // Canvas local and screen agree on every corner, however the rect hangs.
  ExpectNear(LocalToScreenPoint(rect, rect.rect().min()), rect.ScreenCorners()[0], "bottom left");
  // ScreenCorners starts at the bottom left, with the top right at index 2.
  ExpectNear(LocalToScreenPoint(rect, rect.rect().max()), rect.ScreenCorners()[2], "top right");
  // Going back from the screen has to give the corner it started from, which catches a conversion
  // that is wrong in one direction only.
  ExpectNear(*ScreenToLocalPoint(rect, rect.ScreenCorners()[2]), rect.rect().max(), "top right, back");
}

// Adds an 80 x 80 rect hung as asked. Its anchored position is left alone, because placing it is
// what the tests are about.
RectTransform& Child(SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
  RectTransform& rect = *RectTransform::Of(NewUiObject("Dragged", &parent.transform()));
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta({80, 80});
  return rect;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenPlacement,
    ::testing::Values(PlacementCase{"CentredAnchors",
                                    [](SpacesScene& s) -> RectTransform& {
                                      return Child(s.canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
                                    }},
                      PlacementCase{"StretchedAnchorsTopLeftPivot",
                                    [](SpacesScene& s) -> RectTransform& {
                                      // The anchors lie in opposite corners of the canvas, so
                                      // there is no single anchor point to measure from.
                                      return Child(s.canvasObject, {0, 0}, {1, 1}, {0, 1});
                                    }},
                      PlacementCase{"TopRightAnchorsAndPivot",
                                    [](SpacesScene& s) -> RectTransform& {
                                      return Child(s.canvasObject, {1, 1}, {1, 1}, {1, 1});
                                    }},
                      PlacementCase{
                          "InsideAScaledTurnedParent",
                          [](SpacesScene& s) -> RectTransform& {
                            // The panel is scaled unevenly and turned by 30 degrees, and the child
                            // hangs from its corner with an off-centre pivot. The screen point
                            // therefore has to be taken back through the parent's rotation and
                            // scale, not just shifted.
                            RectTransform& panel = Child(s.canvasObject, {0.2f, 0.8f}, {0.2f, 0.8f}, {0, 0});
                            panel.transform().localScale = {1.5f, 0.75f, 1};
                            panel.transform().localRotationZ = 30;
                            return Child(panel.gameObject(), {0, 0}, {0, 0}, {0.25f, 0.75f});
                          }},
                      PlacementCase{"OnAWorldSpaceCanvasThroughTheCamera",
                                    [](SpacesScene&) -> RectTransform& {
                                      SceneObject& enemy = NewUiObject("EnemyCanvas");
                                      enemy.transform().localPosition = {4, 2.6f, 0};
                                      // One canvas unit is 0.01 world units here, so the 80-unit
                                      // rect is 0.8 units wide, or 57.6 pixels at 72 pixels a
                                      // unit.
                                      enemy.transform().localScale = {0.01f, 0.01f, 1};
                                      enemy.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
                                      return Child(enemy, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
                                    }}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.what); });

TEST(UiSpaces, ADraggedCopyPlacedByItsAnchoredPositionMissesThePointer) {
  // What placing by anchored position does at 1280 x 720: the canvas point of the pointer is measured from
  // the canvas's centre, where centred anchors hang, and the copy lands far off.
  SpacesScene scene;
  RectTransform& copy = Child(scene.canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  // At scale 2/3 the pointer is canvas point (450, 300). Measured from the centre (960, 540) that
  // becomes (1410, 840), which is pixel (940, 560).
  copy.SetAnchoredPosition(scene.canvas.ScreenToCanvas({300, 200}));
  ExpectNear(ScreenPointOf(copy.transform()), {940, 560}, "by anchored position");
  SetScreenPosition(copy, {300, 200});
  ExpectNear(ScreenPointOf(copy.transform()), {300, 200}, "by screen position");
}

TEST(UiSpaces, WorldAndScreenMeetThroughTheMainCamera) {
  SpacesScene scene;
  // 720 pixels show 10 units: 72 pixels a unit, the camera's centre in the screen's.
  ExpectNear(WorldToScreenPoint({2, 1, 0}), {640, 360}, "the camera's centre");
  // One unit right of the camera and five above it: 640 + 72 = 712 and 360 + 360 = 720.
  ExpectNear(WorldToScreenPoint({3, 6, 0}), {712, 720}, "the top edge");
  // A screen point has no depth, so the caller gives the z that the world point should have, and
  // it comes back unchanged.
  const Vector3 back = ScreenToWorldPoint({712, 720}, 0.5f);
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, 6, 1e-4);
  EXPECT_EQ(back.z, 0.5f);
  // A world object, a world-space canvas and a screen-space canvas each show through their own space.
  SceneObject& icon = NewObject("Icon");
  icon.transform().localPosition = {3, 6, 0};
  ExpectNear(ScreenPointOf(icon.transform()), {712, 720}, "a world object");
  SceneObject& label = NewUiObject("Label", &scene.canvasObject.transform());
  // From the centre (960, 540) this is canvas point (300, 300), and times 2/3 pixel (200, 200).
  RectTransform::Of(label)->SetAnchoredPosition({-660, -240});  // canvas units of a 1920 x 1080 canvas
  ExpectNear(ScreenPointOf(label.transform()), {200, 200}, "a screen-space rect");
  // The screen size is the camera's too: a new size moves the projection.
  scene.test.flow()->SetScreenSize(1920, 1080);
  ExpectNear(WorldToScreenPoint({3, 6, 0}), {1068, 1080}, "at 1920 x 1080");
}

TEST(UiSpaces, APlacementUnderAFlatParentIsRefused) {
  SpacesScene scene;
  RectTransform& panel = Child(scene.canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  // A zero x scale squashes the panel to a line, so many local points share one screen point and
  // there is no way back.
  panel.transform().localScale = {0, 1, 1};
  RectTransform& child = Child(panel.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  // A recognisable position, so the check below can tell that a refused placement leaves the rect
  // where it was.
  child.transform().localPosition = {5, 6, 0};
  EXPECT_FALSE(SetScreenPosition(child, {300, 200}));
  EXPECT_EQ(child.transform().localPosition, Vector3(5, 6, 0));
  // The conversion reports the same condition as an empty result, so callers must check it before
  // using the point.
  EXPECT_FALSE(ScreenToLocalPoint(child, {300, 200}).has_value());
  EXPECT_TRUE(Log::Contains("flat on the screen"));
}

}  // namespace
