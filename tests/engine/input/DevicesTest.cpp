/*
 * Checks the devices on their own, without any actions: what feeding does to their state, how
 * unusable values are treated, and how gamepads come and go. A feed changes the readable state at
 * once, while the "this frame" flags last until the next BeginFrame(). Connecting and
 * disconnecting also take effect at once, but listeners to deviceChange hear of it only at the
 * next Update(). Tests that look for a log message clear the log first, because it is shared by
 * the whole program.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::ButtonState;

struct EdgeCase {
  std::string name;
  std::vector<bool> feeds;  // fed within one frame, after a frame that ended with `startPressed`
  bool startPressed;
  // Given in the order pressed, pressed this frame, released this frame.
  ButtonState expected;
};

class MouseEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(MouseEdges, TellWhatHappenedThisFrame) {
  engine::InputSystem system;
  auto& mouse = system.mouse();
  // Fed before BeginFrame(), so the starting state is in place but its own edge is already cleared
  // when the feeds under test arrive.
  mouse.FeedButton(engine::MouseButton::Left, GetParam().startPressed);
  system.BeginFrame();
  for (bool down : GetParam().feeds) mouse.FeedButton(engine::MouseButton::Left, down);
  const ButtonState& state = mouse.leftButton();
  EXPECT_EQ(state.isPressed, GetParam().expected.isPressed);
  EXPECT_EQ(state.wasPressedThisFrame, GetParam().expected.wasPressedThisFrame);
  EXPECT_EQ(state.wasReleasedThisFrame, GetParam().expected.wasReleasedThisFrame);
  // A new frame drops both edge flags and leaves the held state as it was.
  system.BeginFrame();
  EXPECT_FALSE(mouse.leftButton().wasPressedThisFrame);
  EXPECT_FALSE(mouse.leftButton().wasReleasedThisFrame);
  EXPECT_EQ(mouse.leftButton().isPressed, GetParam().expected.isPressed);
}

// A press and release within one frame ends up not pressed but with both flags set, {false, true,
// true}, so a quick click is not lost. Feeding down again while held is no new press.
INSTANTIATE_TEST_SUITE_P(Cases, MouseEdges,
                         testing::Values(EdgeCase{"Press", {true}, false, {true, true, false}},
                                         EdgeCase{"Release", {false}, true, {false, false, true}},
                                         EdgeCase{
                                             "PressAndRelease", {true, false}, false, {false, true, true}},
                                         EdgeCase{"PressAgainWhileHeld", {true}, true, {true, false, false}},
                                         EdgeCase{"Nothing", {}, false, {false, false, false}}),
                         [](const auto& info) { return info.param.name; });

TEST(Mouse, ButtonsAndPositionAreSeparate) {
  engine::InputSystem system;
  auto& mouse = system.mouse();
  mouse.FeedPosition({100, 50});
  mouse.FeedButton(engine::MouseButton::Right, true);
  mouse.FeedButton(engine::MouseButton::Middle, true);
  EXPECT_EQ(mouse.position(), (engine::Vector2{100, 50}));
  EXPECT_FALSE(mouse.leftButton().isPressed);
  EXPECT_TRUE(mouse.rightButton().isPressed);
  EXPECT_TRUE(mouse.button(engine::MouseButton::Middle).wasPressedThisFrame);
}

TEST(Mouse, IgnoresAPositionThatIsNotANumber) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  engine::InputSystem system;
  system.mouse().FeedPosition({1, 2});
  // One bad component discards the whole position: the y of 3 is not taken over and {1, 2} stays.
  // The scroll below is dropped in the same way because of its infinite x.
  system.mouse().FeedPosition({std::numeric_limits<float>::quiet_NaN(), 3});
  system.mouse().FeedScroll({std::numeric_limits<float>::infinity(), 0});
  EXPECT_EQ(system.mouse().position(), (engine::Vector2{1, 2}));
  EXPECT_EQ(system.mouse().scroll(), (engine::Vector2{0, 0}));
  EXPECT_TRUE(engine::Log::Contains("mouse position that is not a finite number"));
}

TEST(Keyboard, KeysByNameIgnoringCase) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  engine::InputSystem system;
  auto& keyboard = system.keyboard();
  EXPECT_TRUE(keyboard.FeedKey("LeftShift", true));
  EXPECT_TRUE(keyboard.key("leftshift").isPressed);
  EXPECT_TRUE(keyboard.FeedKey("1", true));
  EXPECT_TRUE(keyboard.key("1").wasPressedThisFrame);
  // An unknown name is no hard error: the feed returns false and logs the name, and reading such a
  // key gives a state that is not pressed.
  EXPECT_FALSE(keyboard.FeedKey("hyper", true));
  EXPECT_FALSE(keyboard.key("hyper").isPressed);
  EXPECT_TRUE(engine::Log::Contains("no key \"hyper\""));
}

TEST(Touchscreen, PrimaryTouchPressAndPosition) {
  engine::InputSystem system;
  auto& touch = system.touchscreen();
  touch.FeedPrimaryTouch(true, {40, 60});
  EXPECT_TRUE(touch.primaryTouchPress().isPressed);
  EXPECT_TRUE(touch.primaryTouchPress().wasPressedThisFrame);
  EXPECT_EQ(touch.primaryTouchPosition(), (engine::Vector2{40, 60}));
  system.BeginFrame();
  // The finger was already down, so this only moves the touch and sets no new press flag.
  touch.FeedPrimaryTouch(true, {45, 61});
  EXPECT_FALSE(touch.primaryTouchPress().wasPressedThisFrame);
  touch.FeedPrimaryTouch(false, {45, 61});
  EXPECT_TRUE(touch.primaryTouchPress().wasReleasedThisFrame);
  EXPECT_EQ(touch.primaryTouchPosition(), (engine::Vector2{45, 61}));  // the last place stays
}

// Stick axes are limited to -1..1 one by one, so {2, -3} becomes {1, -1}, and triggers to 0..1. A
// component that is not a number becomes 0 while the other is kept, unlike the mouse position,
// which is dropped as a whole.
TEST(Gamepad, ClampsSticksAndTriggersAndTurnsNotANumberToRest) {
  engine::InputSystem system;
  auto pad = system.ConnectGamepad();
  pad->FeedStick(engine::GamepadSide::Left, {2, -3});
  pad->FeedStick(engine::GamepadSide::Right, {std::numeric_limits<float>::quiet_NaN(), 0.5f});
  pad->FeedTrigger(engine::GamepadSide::Left, 1.5f);
  pad->FeedTrigger(engine::GamepadSide::Right, -1);
  EXPECT_EQ(pad->stick(engine::GamepadSide::Left), (engine::Vector2{1, -1}));
  EXPECT_EQ(pad->stick(engine::GamepadSide::Right), (engine::Vector2{0, 0.5f}));
  EXPECT_EQ(pad->trigger(engine::GamepadSide::Left), 1.0f);
  EXPECT_EQ(pad->trigger(engine::GamepadSide::Right), 0.0f);
  // A stick's directions read as separate controls from 0 to 1. With y at -1, down gives 1 and up
  // gives 0 rather than a negative value.
  EXPECT_EQ(pad->ReadControl("leftStick/down").AsFloat(), 1.0f);
  EXPECT_EQ(pad->ReadControl("leftStick/up").AsFloat(), 0.0f);
}

TEST(Gamepad, TriggerReadsAsAButtonWithThePressPoint) {
  struct Step {
    float value;
    bool pressed;
  };
  engine::InputSystem system;
  auto pad = system.ConnectGamepad();
  // The order of the steps matters. The trigger presses at 0.5 and lets go only below 0.5 * 0.75 =
  // 0.375, so 0.4 counts as pressed just because 0.5 came before it, and 0.37 releases.
  for (const Step& step : {Step{0.3f, false}, Step{0.5f, true}, Step{0.4f, true}, Step{0.37f, false}}) {
    pad->FeedTrigger(engine::GamepadSide::Right, step.value);
    EXPECT_EQ(pad->triggerButton(engine::GamepadSide::Right).isPressed, step.pressed) << step.value;
  }
}

// Names ignore case, and the short name "y" stands for the north button. The dpad vector adds up
// its directions without scaling to length 1, so left and up give {-1, 1}.
TEST(Gamepad, ButtonsByNameAndTheDpadVector) {
  engine::InputSystem system;
  auto pad = system.ConnectGamepad();
  EXPECT_TRUE(pad->FeedButton("BUTTONSOUTH", true));
  EXPECT_TRUE(pad->button(engine::GamepadButton::South).isPressed);
  EXPECT_TRUE(pad->FeedButton("y", true));
  EXPECT_TRUE(pad->button(engine::GamepadButton::North).isPressed);
  pad->FeedButton(engine::GamepadButton::DpadLeft, true);
  pad->FeedButton(engine::GamepadButton::DpadUp, true);
  EXPECT_EQ(pad->dpad(), (engine::Vector2{-1, 1}));
  EXPECT_EQ(pad->ReadControl("dpad").AsVector2(), (engine::Vector2{-1, 1}));
  EXPECT_EQ(engine::Gamepad::ButtonName(engine::GamepadButton::RightShoulder), "rightShoulder");
}

TEST(HotPlug, ConnectAndDisconnectAreReportedAtTheNextUpdate) {
  engine::Log::SetEcho(false);
  engine::InputSystem system;
  std::vector<std::string> changes;
  system.deviceChange.Subscribe([&](const engine::InputDevice& device, engine::InputDeviceChange change) {
    changes.push_back(device.name() + (change == engine::InputDeviceChange::Added ? "+" : "-"));
  });
  auto first = system.ConnectGamepad("one");
  auto second = system.ConnectGamepad("two");
  EXPECT_NE(first->deviceId(), second->deviceId());
  // The pad connected last is the current one; once it is unplugged, the remaining pad takes its
  // place.
  EXPECT_EQ(system.currentGamepad(), second.get());
  EXPECT_EQ(system.FindDevice(first->deviceId()), first.get());
  EXPECT_TRUE(changes.empty());
  system.Update();
  EXPECT_EQ(changes, (std::vector<std::string>{"one+", "two+"}));
  EXPECT_TRUE(system.DisconnectGamepad(*second));
  // A second disconnect of the same pad returns false and queues no further notice, so "two-"
  // appears once in the list below.
  EXPECT_FALSE(system.DisconnectGamepad(*second));
  EXPECT_EQ(system.currentGamepad(), first.get());
  // The pad object still exists through the local pointer, but its id no longer finds it.
  EXPECT_EQ(system.FindDevice(second->deviceId()), nullptr);
  system.Update();
  EXPECT_EQ(changes, (std::vector<std::string>{"one+", "two+", "two-"}));
  EXPECT_EQ(system.devices().size(), 4u);  // mouse, keyboard, touchscreen, one pad
}

// Unplugging releases held buttons, and later feeds leave the state alone and log a message with
// the device's name.
TEST(HotPlug, ADisconnectedPadIgnoresFeeds) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  engine::InputSystem system;
  auto pad = system.ConnectGamepad("old pad");
  pad->FeedButton(engine::GamepadButton::South, true);
  system.DisconnectGamepad(*pad);
  EXPECT_FALSE(pad->button(engine::GamepadButton::South).isPressed);  // unplugging released it
  pad->FeedButton(engine::GamepadButton::South, true);
  EXPECT_FALSE(pad->button(engine::GamepadButton::South).isPressed);
  EXPECT_TRUE(engine::Log::Contains("disconnected device \"old pad\""));
}

TEST(HotPlug, APadOutlivingItsSystemIsSafe) {
  engine::Log::SetEcho(false);
  // Declared outside the inner block so that the pad is still owned after the system has been
  // destroyed.
  std::shared_ptr<engine::Gamepad> pad;
  {
    engine::InputSystem system;
    pad = system.ConnectGamepad();
  }
  // The system's end has to leave the pad disconnected, which is what makes the feed below a
  // no-op.
  EXPECT_FALSE(pad->connected());
  pad->FeedButton(engine::GamepadButton::South, true);  // ignored, nothing to record into
}

}  // namespace
