// The test player aims like a player: at the middle of what it sees, and only at what a pointer would hit.
#include "engine/backend/headless/TestPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/CircleCollider2D.h"
#include "engine/world2d/SpriteRenderer.h"

namespace flow_test {
namespace {

// The message of the failure the call throws, or "" when it throws none.
std::string Failure(const std::function<void()>& call) {
  // Only a runtime_error becomes a message; another kind of exception passes through and fails the
  // test. The empty string of a call that went well contains none of the parts the tests look for,
  // so an unexpected success fails them too.
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

struct ButtonScene : FlowScene {
  SceneObject& buttonObject = Box("Play", {.anchor = {0, 0}, .position = {300, 200}, .size = {200, 80}});
  int clicks = 0;

  ButtonScene() {
    // The listener holds this scene's address, so the scene has to stay where it was built.
    buttonObject.AddComponent<ui::Button>().onClick.AddListener([this] { ++clicks; });
  }
};

TEST(TestPlayer, ClicksAButtonAtTheCentreOfItsRectangleOverThreeFrames) {
  ButtonScene scene;
  // The label on the button takes the pointer too: a hit on a descendant is a hit on the button.
  scene.Box("Label", {.anchor = {0.5f, 0.5f}, .position = {}, .size = {100, 40}}, &scene.buttonObject);
  // Taken after the label is added, so that only the frames of the click itself are counted.
  const int64_t before = Time::frameCount();
  scene.player.Click("Canvas/Play");
  EXPECT_EQ(scene.clicks, 1);
  EXPECT_EQ(Time::frameCount() - before, 3);
  EXPECT_NEAR(scene.player.position().x, 200, 1e-3);  // canvas units (300, 200) at a scale of 2/3
  // 200 canvas units times 2/3; the tolerance is there because the scale has no exact float value.
  EXPECT_NEAR(scene.player.position().y, 133.333f, 1e-3);
}

struct CoverCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores.
  const char* name;
  std::function<void(ButtonScene&)> change;
  std::string expected;  // a part of the failure's message
};

class TestPlayerRefuses : public ::testing::TestWithParam<CoverCase> {};

// Each case spoils a fresh scene in one way before the click. The failure must name both the
// target and the reason, and the listener must not have run: an error thrown after the press would
// still be wrong.
TEST_P(TestPlayerRefuses, AButtonAPlayerCouldNotPress) {
  ButtonScene scene;
  GetParam().change(scene);
  const std::string failure = Failure([&] { scene.player.Click("Canvas/Play"); });
  EXPECT_NE(failure.find("'Canvas/Play'"), std::string::npos) << failure;
  EXPECT_NE(failure.find(GetParam().expected), std::string::npos) << failure;
  EXPECT_EQ(scene.clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestPlayerRefuses,
    ::testing::Values(
        CoverCase{"CoveredByAWindow",
                  [](ButtonScene& s) {
                    // As large as the whole canvas and added after the button, so it lies over the
                    // button's centre.
                    s.Box("Window", {.anchor = {0.5f, 0.5f}, .position = {}, .size = {1920, 1080}});
                  },
                  "the topmost hit there is 'Canvas/Window'"},
        CoverCase{
            "UnderAGroupThatStopsRayCasts",
            [](ButtonScene& s) { s.canvasObject.AddComponent<ui::CanvasGroup>().blocksRaycasts = false; },
            "the topmost hit there is nothing"},
        CoverCase{"Hidden", [](ButtonScene& s) { s.buttonObject.SetActive(false); }, "is hidden"},
        CoverCase{"OffTheScreen",
                  [](ButtonScene& s) {
                    // The centre lands at -500 × 2/3, about -333 pixels, and the 200 units of
                    // width don't reach back to the screen's edge.
                    ui::RectTransform::Of(s.buttonObject)->SetAnchoredPosition({-500, 200});
                  },
                  "is off the (1280, 720) screen"}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

TEST(TestPlayer, ACoverThatOpensOnHoverStopsThePress) {
  ButtonScene scene;
  // Centred on the button's own aiming point, but hidden until the pointer enters. A look at the
  // target before the pointer moves finds it free; only a check made after the hover can see the
  // cover.
  SceneObject& tooltip = scene.Box("Tooltip", {.anchor = {0, 0}, .position = {300, 200}, .size = {50, 50}});
  tooltip.SetActive(false);
  scene.buttonObject.AddComponent<ui::EventTrigger>()
      .On(ui::PointerEventType::Enter)
      .AddListener([&](const ui::PointerEventData&) { tooltip.SetActive(true); });
  const std::string failure = Failure([&] { scene.player.Click("Canvas/Play"); });
  EXPECT_NE(failure.find("the topmost hit there is 'Canvas/Tooltip'"), std::string::npos) << failure;
  EXPECT_EQ(scene.clicks, 0);
}

TEST(TestPlayer, AimsAtAWorldObjectThroughTheCameraAndChecksWhatCoversIt) {
  FlowScene scene;
  // 720 pixels show 10 units: 72 a unit, the origin in the middle.
  SceneObject& enemy = NewObject("Enemy");
  enemy.transform().localPosition = {2, 1, 0};
  // The offset tells the collider's centre from the object's position: the aim is (2, 1.5), so 2 ×
  // 72 = 144 and 1.5 × 72 = 108 from the middle. Aiming at the position would give 72 upwards.
  enemy.AddComponent<BoxCollider2D>().offset = {0, 0.5f};
  SceneObject& chest = NewObject("Chest");
  chest.transform().localPosition = {-3, -1, 0};
  chest.AddComponent<CircleCollider2D>();
  scene.player.MoveTo("Enemy");
  EXPECT_EQ(scene.player.position(), Vector2(640 + 144, 360 + 108));
  scene.player.MoveTo("Chest");
  EXPECT_EQ(scene.player.position(), Vector2(640 - 216, 360 - 72));

  SceneObject& rock = NewObject("Rock");
  // Exactly the centre of the enemy's collider, (2, 1.5), so the rock covers the point aimed at;
  // the sorting order puts it in front.
  rock.transform().localPosition = {2, 1.5f, 0};
  rock.AddComponent<SpriteRenderer>().sortingOrder = 5;
  rock.AddComponent<BoxCollider2D>();
  std::string failure = Failure([&] { scene.player.MoveTo("Enemy"); });
  EXPECT_NE(failure.find("'Enemy' at (784, 468) is not what the pointer hits: the topmost hit there is world "
                         "object 'Rock'"),
            std::string::npos)
      << failure;
  // 636 and 432 canvas units times 2/3 are 424 and 288, the chest's own pixel, so the panel's
  // centre covers it.
  scene.Box("Panel", {.anchor = {0, 0}, .position = {636, 432}, .size = {200, 200}});
  failure = Failure([&] { scene.player.MoveTo("Chest"); });
  EXPECT_NE(
      failure.find("'Chest' at (424, 288) is covered by the UI: the topmost hit there is 'Canvas/Panel'"),
      std::string::npos)
      << failure;
}

}  // namespace
}  // namespace flow_test
