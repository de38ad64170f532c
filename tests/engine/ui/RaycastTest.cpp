/*
 * Checks which graphic a screen point lands on when rectangles overlap, are switched off, masked,
 * grouped, transformed or seen through a world camera. A table of cases changes one small
 * hierarchy and compares the name that TopAt reports. The tests after it build their own scenes
 * for canvas order, the full hit list, transforms and world space. Siblings stack in the order
 * they are created, so the order of the Box calls is part of what is being tested.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

// Turns a miss, which comes back as a null pointer, into the name "none", so hits and misses can
// be compared in the same way and a failure prints readable names.
std::string TopAt(const UiScene& scene, Vector2 point) {
  Graphic* hit = RaycastTop(scene.screen, point);
  return hit ? hit->gameObject().name : "none";
}

// Two overlapping panels with a child each; every case changes one thing and asks who is on top.
struct RaycastCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table can't capture anything; they reach the
  // objects through the scene they are given.
  void (*change)(UiScene&);
  Vector2 point;
  const char* expected;
};

class RaycastRules : public ::testing::TestWithParam<RaycastCase> {};

// Back covers 0..400 on both axes and Front 200..600, so they share the square 200..400. A point
// such as (250, 250) lies in Back, Front and FrontChild at once, while (350, 350) lies in the two
// panels only.
TEST_P(RaycastRules, FindTheTopmostTarget) {
  UiScene scene;
  SceneObject& back = scene.Box("Back", {0, 0, 400, 400});
  scene.Box("BackChild", {50, 50, 100, 100}, &back);
  SceneObject& front = scene.Box("Front", {200, 200, 400, 400});
  scene.Box("FrontChild", {0, 0, 100, 100}, &front);  // at 200..300 on screen
  GetParam().change(scene);
  EXPECT_EQ(TopAt(scene, GetParam().point), GetParam().expected) << GetParam().what;
}

// Both lookups are dereferenced without a check, so the path must name an existing object below
// the canvas that carries an Image.
Image& ImageOf(UiScene& scene, const char* path) {
  return *scene.canvasObject.Find(path)->GetComponent<Image>();
}

// The first point, (250, 350), is above FrontChild, which ends at 300, but inside both panels, so
// it tests siblings alone. The cases are named by index because their descriptions contain spaces,
// which test names may not have.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastRules,
    ::testing::Values(
        RaycastCase{"a later sibling is over an earlier one", [](UiScene&) {}, {250, 350}, "Front"},
        RaycastCase{"a child is over its parent", [](UiScene&) {}, {250, 250}, "FrontChild"},
        RaycastCase{"outside every rectangle", [](UiScene&) {}, {1000, 1000}, "none"},
        RaycastCase{
            "a child is found under its parent's rectangle", [](UiScene&) {}, {100, 100}, "BackChild"},
        RaycastCase{"ray-cast target off lets the pointer through",
                    [](UiScene& s) { ImageOf(s, "Front/FrontChild").raycastTarget = false; },
                    {250, 250},
                    "Front"},
        RaycastCase{"ray-cast target off on both reaches the panel below",
                    [](UiScene& s) {
                      // Each graphic has its own flag: with only the child's switched off, the
                      // panel behind it would take the pointer, as the case before shows.
                      ImageOf(s, "Front/FrontChild").raycastTarget = false;
                      ImageOf(s, "Front").raycastTarget = false;
                    },
                    {250, 250},
                    "Back"},
        RaycastCase{"a disabled graphic is not hit",
                    [](UiScene& s) { ImageOf(s, "Front").SetEnabled(false); },
                    {350, 350},
                    "Back"},
        RaycastCase{"an inactive object and its children are not hit",
                    [](UiScene& s) { s.canvasObject.Find("Front")->SetActive(false); },
                    {250, 250},
                    "Back"},
        RaycastCase{"a transparent cover still takes the pointer",
                    [](UiScene& s) {
                      // Added last at the size of the screen, the cover lies over both panels, so
                      // its name comes back only if a fully clear colour still counts as a hit.
                      SceneObject& cover = s.Box("Cover", {0, 0, 1920, 1080});
                      cover.GetComponent<Image>()->color = Color::Clear();
                    },
                    {250, 250},
                    "Cover"},
        RaycastCase{"a canvas group that does not block lets the pointer through its subtree",
                    [](UiScene& s) {
                      s.canvasObject.Find("Front")->AddComponent<CanvasGroup>().blocksRaycasts = false;
                    },
                    {250, 250},
                    "Back"},
        RaycastCase{"a disabled canvas group does nothing",
                    [](UiScene& s) {
                      // The same group as in the case before, but disabled, so its blocksRaycasts
                      // value must have no effect and the child is on top again.
                      auto& group = s.canvasObject.Find("Front")->AddComponent<CanvasGroup>();
                      group.blocksRaycasts = false;
                      group.SetEnabled(false);
                    },
                    {250, 250},
                    "FrontChild"},
        RaycastCase{
            "a group that ignores its parents takes the pointer again",
            [](UiScene& s) {
              s.canvasObject.Find("Front")->AddComponent<CanvasGroup>().blocksRaycasts = false;
              // The child's own group cuts it off from the group on Front, which would otherwise
              // let the pointer through the whole subtree. Front itself stays open to the pointer.
              s.canvasObject.Find("Front/FrontChild")->AddComponent<CanvasGroup>().ignoreParentGroups = true;
            },
            {250, 250},
            "FrontChild"},
        RaycastCase{"a mask clips its children away from the pointer",
                    [](UiScene& s) {
                      SceneObject& child = *s.canvasObject.Find("Front/FrontChild");
                      // The child starts at Front's corner, 200, so -100 moves it to 100..200. The
                      // point (180, 180) is then inside the child and Back but outside Front, and
                      // the mask alone decides between the two.
                      RectTransform::Of(child)->SetAnchoredPosition({-100, -100});  // 100..200, outside Front
                      s.canvasObject.Find("Front")->AddComponent<Mask>();
                    },
                    {180, 180},
                    "Back"},
        RaycastCase{
            "without the mask the same child is hit",
            [](UiScene& s) {
              RectTransform::Of(*s.canvasObject.Find("Front/FrontChild"))->SetAnchoredPosition({-100, -100});
            },
            {180, 180},
            "FrontChild"},
        RaycastCase{"a label is a target like an image",
                    [](UiScene& s) {
                      // The label has no Image, so the Text must take the hit itself. It covers
                      // 220..270, over FrontChild, and wins as the later sibling of Front.
                      SceneObject& label = s.Box("Label", {220, 220, 50, 50}, nullptr, false);
                      label.AddComponent<Text>().text = "Hi";
                    },
                    {230, 230},
                    "Label"}),
    [](const ::testing::TestParamInfo<RaycastCase>& info) { return "case" + std::to_string(info.index); });

TEST(RaycastTest, HigherSortingOrderCanvasIsOnTop) {
  UiScene scene;
  scene.Box("Lower", {0, 0, 500, 500});
  // Created without a parent, this is a second root canvas beside the scene's own. Both boxes
  // cover the point, so only the order of the canvases can decide.
  SceneObject& upperCanvas = NewUiObject("Upper canvas");
  upperCanvas.AddComponent<Canvas>();
  scene.Box("Upper", {0, 0, 500, 500}, &upperCanvas);
  EXPECT_EQ(TopAt(scene, {10, 10}), "Upper");  // same order: the later one in the hierarchy
  scene.canvas.sortingOrder = 5;
  EXPECT_EQ(TopAt(scene, {10, 10}), "Lower");
  upperCanvas.SetActive(false);
  EXPECT_EQ(TopAt(scene, {10, 10}), "Lower");
}

// All three boxes contain (10, 10). Front is a later sibling of Back, so it comes before Back's
// whole subtree, and within that subtree the child comes before its parent.
TEST(RaycastTest, RaycastAllListsEveryTargetTopFirst) {
  UiScene scene;
  SceneObject& back = scene.Box("Back", {0, 0, 400, 400});
  scene.Box("Child", {0, 0, 100, 100}, &back);
  scene.Box("Front", {0, 0, 50, 50});
  std::vector<std::string> names;
  for (Graphic* g : RaycastAll(scene.screen, {10, 10})) names.push_back(g->gameObject().name);
  EXPECT_EQ(names, (std::vector<std::string>{"Front", "Child", "Back"}));
}

TEST(RaycastTest, ScaledAndRotatedRectanglesAreHitWhereTheyAreDrawn) {
  UiScene scene;
  SceneObject& box = scene.Box("Box", {900, 500, 120, 80});
  // Around the centre, the 120 x 80 box covers 840..960 by 460..540, so (955, 535) is just inside
  // a corner. At half scale it covers 870..930 by 480..520, and after the quarter turn 860..940 by
  // 440..560.
  RectTransform::Of(box)->SetPivot({0.5f, 0.5f});  // centre now at (900, 500)
  EXPECT_EQ(TopAt(scene, {955, 535}), "Box");
  box.transform().localScale = {0.5f, 0.5f, 1};
  EXPECT_EQ(TopAt(scene, {955, 535}), "none");
  EXPECT_EQ(TopAt(scene, {925, 515}), "Box");
  box.transform().localScale = {1, 1, 1};
  box.transform().localRotationZ = 90;  // now 80 wide and 120 tall
  EXPECT_EQ(TopAt(scene, {955, 500}), "none");
  EXPECT_EQ(TopAt(scene, {900, 555}), "Box");
}

TEST(RaycastTest, WorldSpaceCanvasIsHitThroughTheScreenProjection) {
  UiScene scene;
  SceneObject& enemyUi = NewUiObject("Enemy UI");
  auto& worldCanvas = enemyUi.AddComponent<Canvas>();
  worldCanvas.renderMode = CanvasRenderMode::WorldSpace;
  // The size is in world units here: 4 wide is 400 pixels, centred on 960 + 10 * 100 = 1960. The
  // canvas so reaches from 1760 to 2160, which takes in +150 and leaves out +250.
  RectTransform::Of(enemyUi)->SetSizeDelta({4, 2});
  enemyUi.transform().SetPosition({10, 0, 0});
  enemyUi.AddComponent<Image>();
  // A camera of 100 pixels per world unit with the world origin at the screen's centre.
  scene.screen.SetWorldToScreen([](Vector3 w) { return Vector2{960 + w.x * 100, 540 + w.y * 100}; });
  EXPECT_EQ(TopAt(scene, {960 + 1000, 540}), "Enemy UI");
  EXPECT_EQ(TopAt(scene, {960 + 1000 + 150, 540}), "Enemy UI");
  EXPECT_EQ(TopAt(scene, {960 + 1000 + 250, 540}), "none");
}

}  // namespace
