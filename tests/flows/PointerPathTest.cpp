// The one pointer path: devices fed between frames reach both the UI and the game's input actions.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "MyControl/MyControl.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiScreen.h"

namespace flow_test {
namespace {

// Sends one press and release through the mouse, the touchscreen and a gamepad, and checks that
// the same frames drive a UI button and an action of the "Player" map. Each case brings the action
// to watch and the way to feed its device, so one test body serves them all. Every feed is
// followed by a Frame() before anything is expected of it. The remaining tests check that a resize
// reaches both the window and the UI, and that a player can't be made without a flow world.
struct PathCase {
  const char* name;
  // The "Player" action the press reaches.
  std::function<InputAction&(MyControl&)> action;
  // Puts the pointer at the point and holds it down or lets it go.
  std::function<void(InputSystem&, Vector2, bool down)> feed;
};

class PointerPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(PointerPath, APressAndReleaseOverThreeFramesReachTheButtonAndThePlayerMap) {
  FlowScene scene;
  InputSystem& input = scene.test.flow()->input();
  MyControl controls(input);
  controls.Enable();
  std::vector<std::string> events;
  InputAction& action = GetParam().action(controls);
  action.performed.Subscribe(
      [&](const auto&) { events.push_back("performed " + std::to_string(Time::frameCount())); });
  action.canceled.Subscribe(
      [&](const auto&) { events.push_back("canceled " + std::to_string(Time::frameCount())); });
  // Anchored to the bottom right corner: at canvas scale 2/3, (-300, 200) puts the centre at about
  // (1280 - 200, 133) = (1080, 133) on the screen.
  SceneObject& object = scene.Box("Play", {.anchor = {1, 0}, .position = {-300, 200}, .size = {200, 80}});
  int clicks = 0;
  object.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicks; });
  const Vector2 centre = ui::RectTransform::Of(object)->ScreenRect().center();
  input.mouse().FeedPosition(centre);  // where a pad's press happens
  scene.test.Frame();
  // The press is fed after this frame and the release one frame later, so if first is 10,
  // "performed" must carry 11 and "canceled" 12.
  const int64_t first = Time::frameCount();

  GetParam().feed(input, centre, true);
  scene.test.Frame();
  // The action fires on the press, but the button counts a click only once the pointer is released
  // over it.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"performed " + std::to_string(first + 1)}));
  GetParam().feed(input, centre, false);
  scene.test.Frame();
  EXPECT_EQ(clicks, 1);
  // Comparing the whole list also fails on a repeated or extra event, not just on a missing one.
  EXPECT_EQ(events, (std::vector<std::string>{"performed " + std::to_string(first + 1),
                                              "canceled " + std::to_string(first + 2)}));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, PointerPath,
    ::testing::Values(PathCase{"MouseLeftButton",
                               [](MyControl& c) -> InputAction& { return c.Player().Attack(); },
                               [](InputSystem& input, Vector2 at, bool down) {
                                 input.mouse().FeedPosition(at);
                                 input.mouse().FeedButton(MouseButton::Left, down);
                               }},
                      PathCase{"Touch", [](MyControl& c) -> InputAction& { return c.Player().Touch(); },
                               [](InputSystem& input, Vector2 at, bool down) {
                                 input.touchscreen().FeedPrimaryTouch(down, at);
                               }},
                      PathCase{"PadSouth",
                               [](MyControl& c) -> InputAction& { return c.Player().ClickMouseLeft(); },
                               [](InputSystem& input, Vector2, bool down) {
                                 Gamepad* pad = input.currentGamepad();
                                 // Connects a pad only when there is no current one, so the
                                 // release can reach the pad that took the press.
                                 if (!pad) pad = input.ConnectGamepad().get();
                                 pad->FeedButton(GamepadButton::South, down);
                               }}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(PointerPathScreen, TheWindowTheUiAndTheCameraShareOneScreen) {
  TestWorld test(TestWorldOptions::Flow(1280, 720));
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(test.flow()->screenSize(), Vector2(1280, 720));
  test.flow()->SetScreenSize(1920, 1080);
  // No frame runs after the resize, so the new size must be readable at once.
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(test.world().GetService<ui::UiScreen>().size(), Vector2(1920, 1080));
  EXPECT_THROW(test.flow()->SetScreenSize(0, 720), std::invalid_argument);
}

TEST(PointerPathScreen, APlayerNeedsAWorldMadeForFlows) {
  // Default options give a world whose flow() is null.
  TestWorld plain;
  EXPECT_EQ(plain.flow(), nullptr);
  EXPECT_THROW(TestPlayer{plain}, std::logic_error);
}

}  // namespace
}  // namespace flow_test
