/*
 * Drives the UI tweens through a UiScene and checks the widget values they leave behind. Each test
 * starts tweens on components of the scene, moves its clock on with Seconds or Frames, and reads
 * the values back. Expected midpoints rest on a linear ease and on frames of a sixtieth of a
 * second.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

TEST(UiTweensTest, AnchoredPositionTweensLinearlyToItsEnd) {
  UiScene scene;
  RectTransform& map = *RectTransform::Of(scene.Box("Content", {0, 0, 100, 100}));
  map.SetAnchoredPosition({0, 0});
  Tweens::AnchorPosY(map, -400, 1).SetEase(Ease::Linear);
  scene.test.Seconds(0.5);
  EXPECT_NEAR(map.anchoredPosition().y, -200, 1);
  EXPECT_NEAR(map.anchoredPosition().x, 0, 1e-4);
  // Together with the first half second this makes 1.1 s, past the tween's one second, so the end
  // value must be met exactly.
  scene.test.Seconds(0.6);
  EXPECT_FLOAT_EQ(map.anchoredPosition().y, -400);
  Tweens::AnchorPos(map, {30, 40}, 0.2f);
  Tweens::SizeDelta(map, {10, 20}, 0.2f);
  scene.test.Seconds(0.25);
  EXPECT_EQ(map.anchoredPosition(), (Vector2{30, 40}));
  EXPECT_EQ(map.sizeDelta(), (Vector2{10, 20}));
}

TEST(UiTweensTest, FillColourAndAlphaTweensReachTheirEnds) {
  UiScene scene;
  Image& bar = *scene.Box("Bar", {0, 0, 100, 10}).GetComponent<Image>();
  Text& label = scene.Box("Label", {0, 0, 100, 10}, nullptr, false).AddComponent<Text>();
  auto& group = scene.canvasObject.AddComponent<CanvasGroup>();
  Tweens::FillAmount(bar, 0.4f, 0.05f).SetEase(Ease::Linear);
  Tweens::GraphicColor(label, Color{1, 0, 0, 1}, 0.2f);
  Tweens::GraphicFade(bar, 0.25f, 0.2f);
  Tweens::GroupFade(group, 0, 0.2f);
  scene.test.Seconds(0.25);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.4f);
  EXPECT_EQ(label.color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(bar.color.a, 0.25f);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  // The group's alpha of 0 multiplies into the bar's effective alpha, while the bar's own colour
  // keeps its 0.25.
  EXPECT_FLOAT_EQ(bar.EffectiveColor().a, 0);
}

TEST(UiTweensTest, AFillTweenPastOneStopsAtOne) {
  UiScene scene;
  Image& bar = *scene.Box("Bar", {0, 0, 100, 10}).GetComponent<Image>();
  bar.SetFillAmount(0.5f);
  Tweens::FillAmount(bar, 3, 0.1f).SetEase(Ease::Linear);
  // It heads for 3 at its own pace: a sixth of the way after one frame, past one after the second.
  scene.test.Frame();
  EXPECT_NEAR(bar.fillAmount(), 0.5f + 2.5f / 6, 1e-4);
  scene.test.Frames(2);  // half way: 1.75 asked for
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
  // The tween's 0.1 s is over here, and the fill still reads 1 and not the 3 it was sent to.
  scene.test.Seconds(0.2);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1);
}

TEST(UiTweensTest, TweensOfAComponentEndWithItAndAreKilledByIt) {
  UiScene scene;
  SceneObject& object = scene.Box("Bar", {0, 0, 100, 10});
  Image& bar = *object.GetComponent<Image>();
  bool completed = false;
  Tweens::FillAmount(bar, 0, 1).OnComplete([&] { completed = true; });
  // Kill finds tweens by the component's address and returns how many it ended; ending one this
  // way does not run its OnComplete.
  EXPECT_EQ(Tweens::Kill(&bar), 1);
  Tweens::FillAmount(bar, 0, 1).OnComplete([&] { completed = true; });
  Destroy(object);
  // Longer than the tween's one second, so a tween that outlived its bar would have completed by
  // now.
  scene.test.Seconds(1.2);
  EXPECT_FALSE(completed);
}

}  // namespace
