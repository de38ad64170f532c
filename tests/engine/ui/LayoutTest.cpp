/*
 * Tests how anchors, pivot, size and position become rectangles on the screen, and how the Canvas
 * scales them. Layout is computed in canvas units against a 1920 x 1080 reference, then multiplied
 * by the scale factor, with the origin at the bottom left and y pointing up. The parameterised
 * test follows one element through three screen sizes. The CanvasTest cases cover the scale
 * factor, point conversion and when changes apply, and the RectTransformTest cases cover moves,
 * reparenting, parent resizing and hit tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

// The scale at 2400 x 1080 is irrational, so the sides are compared with a small tolerance, one by
// one, to show which of them is off.
void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

// One element per anchoring; its screen rectangle at two screen sizes.
struct LayoutCase {
  const char* what;
  // Anchors are fractions of the parent. The size is the span between the anchors plus sizeDelta,
  // and the pivot point lies anchoredPosition away from the anchors. With anchors 0 to 1 and a
  // delta of -20, the width is 1920 - 20 = 1900.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRect atReference;  // on 1920 x 1080 (scale 1)
  UiRect atHalf;       // on 960 x 540 (scale 0.5, canvas still 1920 x 1080 units)
  UiRect atWide;       // on 2400 x 1080 (match 0.5: scale sqrt(1.25))
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleOnEveryScreen) {
  const LayoutCase& c = GetParam();
  UiScene scene;
  SceneObject& object = NewUiObject("Element", &scene.canvasObject.transform());
  RectTransform& rect = *RectTransform::Of(object);
  rect.SetAnchors(c.anchorMin, c.anchorMax);
  rect.SetPivot(c.pivot);
  rect.SetSizeDelta(c.sizeDelta);
  rect.SetAnchoredPosition(c.anchoredPosition);
  ExpectRect(rect.ScreenRect(), c.atReference, std::string(c.what) + " at 1920x1080");
  // The same object is carried from screen to screen, so the test also covers laying out an
  // existing element again, not just the first layout.
  scene.screen.SetSize({960, 540});
  ExpectRect(rect.ScreenRect(), c.atHalf, std::string(c.what) + " at 960x540");
  // The anchored position is in canvas units, so halving the screen must change the pixels but not
  // this value.
  EXPECT_NEAR(rect.anchoredPosition().x, c.anchoredPosition.x, 1e-3) << "the anchored position is kept";
  EXPECT_NEAR(rect.anchoredPosition().y, c.anchoredPosition.y, 1e-3);
  scene.screen.SetSize({2400, 1080});
  ExpectRect(rect.ScreenRect(), c.atWide, std::string(c.what) + " at 2400x1080");
}

// The width ratio is 2400 / 1920 = 1.25 and the height ratio 1080 / 1080 = 1. A match of 0.5 takes
// their geometric mean, sqrt(1.25 * 1), about 1.118.
const float kWide = std::sqrt(1.25f);   // scale factor at 2400 x 1080
const float kWideWidth = 2400 / kWide;  // canvas width in units there
const float kWideHeight = 1080 / kWide;

// For the top right case the left edge is 1920 - 10 - 100 = 1810 and the bottom edge 1080 - 20 -
// 50 = 1010. On the wide screen the anchors stay on the real screen edges and just the offsets and
// sizes scale, hence 2400 - 110 * kWide, where 110 is the offset of 10 plus the width of 100. The
// bar has a width delta of 0 and still spans the screen, because its anchors already cover the
// whole width.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(LayoutCase{"centred",
                                 {0.5f, 0.5f},
                                 {0.5f, 0.5f},
                                 {0.5f, 0.5f},
                                 {0, 0},
                                 {200, 100},
                                 {860, 490, 200, 100},
                                 {430, 245, 100, 50},
                                 {1200 - 100 * kWide, 540 - 50 * kWide, 200 * kWide, 100 * kWide}},
                      LayoutCase{"top right corner, pivot at its top right",
                                 {1, 1},
                                 {1, 1},
                                 {1, 1},
                                 {-10, -20},
                                 {100, 50},
                                 {1810, 1010, 100, 50},
                                 {905, 505, 50, 25},
                                 {2400 - 110 * kWide, 1080 - 70 * kWide, 100 * kWide, 50 * kWide}},
                      LayoutCase{"bottom left, pivot at its centre",
                                 {0, 0},
                                 {0, 0},
                                 {0.5f, 0.5f},
                                 {100, 100},
                                 {50, 50},
                                 {75, 75, 50, 50},
                                 {37.5f, 37.5f, 25, 25},
                                 {75 * kWide, 75 * kWide, 50 * kWide, 50 * kWide}},
                      LayoutCase{"stretched over the whole canvas with a 10 unit margin",
                                 {0, 0},
                                 {1, 1},
                                 {0.5f, 0.5f},
                                 {0, 0},
                                 {-20, -20},
                                 {10, 10, 1900, 1060},
                                 {5, 5, 950, 530},
                                 {10 * kWide, 10 * kWide, 2400 - 20 * kWide, 1080 - 20 * kWide}},
                      LayoutCase{"a bar stretched along the bottom",
                                 {0, 0},
                                 {1, 0},
                                 {0.5f, 0},
                                 {0, 30},
                                 {0, 60},
                                 {0, 30, 1920, 60},
                                 {0, 15, 960, 30},
                                 {0, 30 * kWide, 2400, 60 * kWide}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return "case" + std::to_string(info.index); });

TEST(CanvasTest, ScaleFactorComparesTheScreenWithTheReferenceResolution) {
  UiScene scene;
  EXPECT_FLOAT_EQ(scene.canvas.scaleFactor(), 1);
  // Both ratios are 2 here, so the match setting has no influence.
  scene.screen.SetSize({3840, 2160});
  EXPECT_FLOAT_EQ(scene.canvas.scaleFactor(), 2);
  scene.screen.SetSize({2400, 1080});
  EXPECT_NEAR(scene.canvas.scaleFactor(), std::sqrt(1.25f), 1e-5);
  // The scale factor answers for a changed setting at once, without a frame in between; the canvas
  // transform may take until the next frame, as a later test shows.
  scene.canvas.matchWidthOrHeight = 1;  // follow the height
  EXPECT_FLOAT_EQ(scene.canvas.scaleFactor(), 1);
  scene.canvas.matchWidthOrHeight = 0;  // follow the width
  EXPECT_FLOAT_EQ(scene.canvas.scaleFactor(), 1.25f);
}

TEST(CanvasTest, ScreenAndCanvasPointsConvertBothWays) {
  UiScene scene;
  scene.screen.SetSize({960, 540});
  // The scale is 0.5, so going to the canvas doubles a point and going to the screen halves it.
  EXPECT_EQ(scene.canvas.ScreenToCanvas({480, 100}), (Vector2{960, 200}));
  EXPECT_EQ(scene.canvas.CanvasToScreen({960, 200}), (Vector2{480, 100}));
  EXPECT_EQ(scene.canvas.size(), (Vector2{1920, 1080}));
  // World positions under a screen-space canvas are screen pixels.
  SceneObject& box = scene.Box("Box", {960, 200, 10, 10});
  EXPECT_NEAR(box.transform().position().x, 480, 1e-3);
  EXPECT_NEAR(box.transform().position().y, 100, 1e-3);
}

TEST(CanvasTest, UiBuiltByASceneBuilderIsLaidOutWhenTheSceneWakes) {
  TestWorld test;
  // The size is set before the scene is loaded, so the first layout already has to use it.
  test.world().GetService<UiScreen>().SetSize({960, 540});
  test.world().RegisterScene(0, "Menu", [](Scene&) {
    SceneObject& canvas = NewUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& play = NewUiObject("Play", &canvas.transform());
    RectTransform& rect = *RectTransform::Of(play);
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({-20, 20});
  });
  test.LoadScene(0);
  // At scale 0.5 the right edge is 960 - 10 = 950, the width 100 and the bottom margin 10, which
  // puts the left edge at 850.
  ExpectRect(RectTransform::Of(test.Get("Canvas/Play"))->ScreenRect(), {850, 10, 100, 50},
             "bottom right button");
}

TEST(CanvasTest, ChangedScaleSettingsApplyByTheNextFrame) {
  UiScene scene;
  scene.screen.SetSize({2400, 1080});
  scene.canvas.matchWidthOrHeight = 1;
  scene.test.Frame();
  // The canvas keeps the scale factor as its local scale. Following the height gives 1, and the
  // canvas is then 2400 / 1 units wide.
  EXPECT_FLOAT_EQ(scene.canvasObject.transform().localScale.x, 1);
  EXPECT_NEAR(scene.canvas.size().x, 2400, 1e-3);
}

TEST(CanvasTest, AScreenWithoutAreaIsRefused) {
  UiScene scene;
  // One zero side is enough to refuse the whole size, and the valid height of 720 is not taken
  // over either. A width of zero would leave no usable width ratio for the scale.
  scene.screen.SetSize({0, 720});
  EXPECT_EQ(scene.screen.size(), (Vector2{1920, 1080}));
  EXPECT_TRUE(Log::Contains("has no area"));
}

TEST(RectTransformTest, AnchoredPositionAndTransformMovesAreOnePlace) {
  UiScene scene;
  SceneObject& box = scene.Box("Box", {100, 100, 50, 50});
  RectTransform& rect = *RectTransform::Of(box);
  // The move goes through the plain transform, and the anchored position has to follow; the next
  // step goes the other way.
  box.transform().SetPosition({300, 400, 0});
  EXPECT_NEAR(rect.anchoredPosition().x, 300, 1e-3);
  EXPECT_NEAR(rect.anchoredPosition().y, 400, 1e-3);
  rect.SetAnchoredPosition({10, 20});
  EXPECT_NEAR(box.transform().position().x, 10, 1e-3);
  // Reparenting keeps the world place; the anchored position is then measured in the new parent.
  SceneObject& panel = scene.Box("Panel", {500, 500, 200, 200});
  box.transform().SetParent(&panel.transform());
  // The box stays at x = 10 in the world while its new parent starts at 500, so the anchored
  // position becomes 10 - 500 = -490.
  EXPECT_NEAR(rect.anchoredPosition().x, -490, 1e-3);
  EXPECT_NEAR(rect.ScreenRect().x, 10, 1e-3);
}

TEST(RectTransformTest, ChildrenFollowTheirParentsSize) {
  UiScene scene;
  SceneObject& panel = scene.Box("Panel", {0, 0, 200, 100});
  SceneObject& corner = NewUiObject("Corner", &panel.transform());
  RectTransform& cornerRect = *RectTransform::Of(corner);
  // The corner is pinned to the parent's top right, and the fill below spans the whole parent. One
  // keeps its size and moves, the other changes size with the panel.
  cornerRect.SetAnchors({1, 1}, {1, 1});
  cornerRect.SetPivot({1, 1});
  cornerRect.SetSizeDelta({20, 20});
  cornerRect.SetAnchoredPosition({0, 0});
  SceneObject& fill = NewUiObject("Fill", &panel.transform());
  RectTransform& fillRect = *RectTransform::Of(fill);
  fillRect.SetAnchors({0, 0}, {1, 1});
  fillRect.SetSizeDelta({0, 0});
  fillRect.SetAnchoredPosition({0, 0});
  RectTransform::Of(panel)->SetSizeDelta({400, 300});
  // The corner's own pivot is its top right, so its lower left is at 400 - 20 = 380 and 300 - 20 =
  // 280.
  ExpectRect(cornerRect.ScreenRect(), {380, 280, 20, 20}, "corner");
  ExpectRect(fillRect.ScreenRect(), {0, 0, 400, 300}, "fill");
  RectTransform::Of(panel)->SetSize({100, 100});
  ExpectRect(cornerRect.ScreenRect(), {80, 80, 20, 20}, "corner after SetSize");
  fillRect.SetSize({50, 50});
  // SetSize takes the final size and derives the delta from it. The anchors of the fill span the
  // panel's 100 units, so a size of 50 needs a delta of 50 - 100 = -50.
  EXPECT_EQ(fillRect.sizeDelta(), (Vector2{-50, -50}));
}

TEST(RectTransformTest, NormalizedPointsAndEdges) {
  UiScene scene;
  SceneObject& box = scene.Box("Box", {100, 100, 200, 100});
  const RectTransform& rect = *RectTransform::Of(box);
  // The point is measured from the lower left corner in parts of the size: (150 - 100) / 200 =
  // 0.25 and (175 - 100) / 100 = 0.75.
  const auto at = rect.ScreenToNormalized({150, 175});
  ASSERT_TRUE(at.has_value());
  EXPECT_NEAR(at->x, 0.25f, 1e-5);
  EXPECT_NEAR(at->y, 0.75f, 1e-5);
  // This is exactly the top right corner, so the edges count as inside, and half a pixel further
  // is outside.
  EXPECT_TRUE(rect.ContainsScreenPoint({300, 200}));
  EXPECT_FALSE(rect.ContainsScreenPoint({300.5f, 200}));
  // Without width there is nothing to divide by, so no normalized point comes back. The rectangle
  // also contains no point, although (100, 150) lies on its remaining edge.
  RectTransform::Of(box)->SetSizeDelta({0, 100});
  EXPECT_FALSE(rect.ScreenToNormalized({100, 150}).has_value());
  EXPECT_FALSE(rect.ContainsScreenPoint({100, 150}));
}

}  // namespace
