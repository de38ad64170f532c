/*
 * Feeds a simulated gamepad, mouse and touchscreen through one InputSystem and checks which
 * actions of MyControl report it. Most tests first subscribe callbacks, then feed a device, run a
 * frame and compare the text or state the callbacks left behind. The fixture holds the system, the
 * controls and the shared event list. Subscribing has to come before feeding, because the list
 * holds only what the callbacks add.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MyControl/MyControl.h"

namespace {

using Events = std::vector<std::string>;

class MyControlInput : public testing::Test {
 protected:
  // Both maps start disabled, as the lifecycle test shows, so without this call the fixture's
  // tests would start with their actions off.
  MyControlInput() { controls.Enable(); }

  // Records performed and canceled of the actions the run controller reads, as it hooks them.
  Events Watch() {
    // The view is a local, yet the callbacks keep the action pointers after it is gone. This
    // relies on the actions living in the controls and not in the view.
    auto player = controls.Player();
    for (engine::InputAction* action :
         {&player.ClickMouseLeft(), &player.ClickMouseRight(), &player.Touch(), &player.TouchPosition()}) {
      action->performed.Subscribe([this, action](const engine::InputActionContext& context) {
        events.push_back(action->name() + " performed " + context.value().ToString());
      });
      action->canceled.Subscribe([this, action](const engine::InputActionContext&) {
        events.push_back(action->name() + " canceled");
      });
    }
    return {};
  }
  void Frame() {
    // Device state is fed between frames, so a test feeds first, calls this, and only then looks
    // at the events.
    system.Update();
    system.BeginFrame();
  }
  // Hands out the list and leaves it empty, so each expectation sees only what happened since the
  // previous call.
  Events Take() { return std::exchange(events, {}); }

  engine::InputSystem system;
  // Declared after system because members are built in declaration order and this one takes system
  // in its constructor. They are destroyed in reverse, so the controls go first.
  MyControl controls{system};
  Events events;
};

// Builds its own system and controls, since the fixture would already have enabled both maps.
TEST(MyControlLifecycle, BothMapsStartDisabledAndSwitchTogether) {
  engine::InputSystem system;
  MyControl controls(system);
  EXPECT_FALSE(controls.Player().Enabled());
  EXPECT_FALSE(controls.UI().Enabled());
  controls.Enable();
  EXPECT_TRUE(controls.Player().Enabled());
  EXPECT_TRUE(controls.UI().Enabled());
  controls.Player().Disable();
  EXPECT_FALSE(controls.Player().Enabled());
  EXPECT_TRUE(controls.UI().Enabled());
  controls.Disable();
  EXPECT_FALSE(controls.UI().Enabled());
  engine::InputActionMap& map = controls.Player();  // the view reads as its map
  // Comparing addresses shows that two separate views lead to the same map object, not to copies
  // of it.
  EXPECT_EQ(&map, &controls.Player().Get());
}

struct PadCase {
  std::string control;  // a pad button name, or a trigger
  Events expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base next to the one from the fixture.
class PadButtons : public MyControlInput, public testing::WithParamInterface<PadCase> {};

TEST_P(PadButtons, PressAndReleaseTheMouseClickActions) {
  Watch();
  auto pad = system.ConnectGamepad();
  // ASSERT_TRUE leaves with a plain return, so this lambda has to return void, and the trigger
  // branches may return FeedTrigger only because it gives void too. A failed assertion ends the
  // lambda, not the test body.
  auto feed = [&](bool down) {
    if (GetParam().control == "leftTrigger")
      return pad->FeedTrigger(engine::GamepadSide::Left, down ? 1.0f : 0.0f);
    if (GetParam().control == "rightTrigger") {
      return pad->FeedTrigger(engine::GamepadSide::Right, down ? 1.0f : 0.0f);
    }
    // A button that could not be fed must fail here, or the rows that expect no events would pass
    // with nothing pressed.
    ASSERT_TRUE(pad->FeedButton(GetParam().control, down));
  };
  feed(true);
  Frame();
  feed(false);
  Frame();
  EXPECT_EQ(Take(), GetParam().expected);
}

// Both shoulders, both triggers and the south button act as the left click, and north alone as the
// right one. The last three rows expect silence. The control doubles as the test name, so it must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadButtons,
    testing::Values(PadCase{"rightShoulder", {"ClickMouseLeft performed 1", "ClickMouseLeft canceled"}},
                    PadCase{"leftShoulder", {"ClickMouseLeft performed 1", "ClickMouseLeft canceled"}},
                    PadCase{"leftTrigger", {"ClickMouseLeft performed 1", "ClickMouseLeft canceled"}},
                    PadCase{"rightTrigger", {"ClickMouseLeft performed 1", "ClickMouseLeft canceled"}},
                    PadCase{"buttonSouth", {"ClickMouseLeft performed 1", "ClickMouseLeft canceled"}},
                    PadCase{"buttonNorth", {"ClickMouseRight performed 1", "ClickMouseRight canceled"}},
                    PadCase{"buttonEast", {}}, PadCase{"buttonWest", {}}, PadCase{"start", {}}),
    [](const auto& info) { return info.param.control; });

TEST_F(MyControlInput, TheNorthButtonAlsoHoldsInteract) {
  Events interact;
  auto& action = controls.Player().Interact();
  action.started.Subscribe([&](const auto&) { interact.push_back("started"); });
  action.performed.Subscribe([&](const auto&) { interact.push_back("performed"); });
  action.canceled.Subscribe([&](const auto&) { interact.push_back("canceled"); });
  auto pad = system.ConnectGamepad();
  pad->FeedButton(engine::GamepadButton::North, true);
  Frame();
  // The button stays down while the clock moves on, which gives the hold time to complete:
  // performed is expected after started and before the release brings canceled.
  system.SetTime(1.0);
  Frame();
  pad->FeedButton(engine::GamepadButton::North, false);
  Frame();
  EXPECT_EQ(interact, (Events{"started", "performed", "canceled"}));
}

// Despite their names, the two click actions stay silent for real mouse buttons; the pad table
// shows what drives them.
TEST_F(MyControlInput, MouseButtonsReachNeitherClickAction) {
  Watch();
  for (auto button : {engine::MouseButton::Left, engine::MouseButton::Right}) {
    system.mouse().FeedButton(button, true);
    Frame();
    system.mouse().FeedButton(button, false);
    Frame();
  }
  EXPECT_TRUE(Take().empty());
}

TEST_F(MyControlInput, TouchPerformsOnPressCancelsOnReleaseAndTheMoveIsSeenFirst) {
  Watch();
  auto& touch = system.touchscreen();
  touch.FeedPrimaryTouch(true, {120, 80});
  Frame();
  EXPECT_EQ(Take(), (Events{"TouchPosition performed (120, 80)", "Touch performed 1"}));
  // Two moves fed within one frame are both reported, in feeding order, and are not merged into
  // the last one. Touch does not perform again, because the contact never ended.
  touch.FeedPrimaryTouch(true, {130, 85});
  touch.FeedPrimaryTouch(true, {140, 90});
  Frame();
  EXPECT_EQ(Take(), (Events{"TouchPosition performed (130, 85)", "TouchPosition performed (140, 90)"}));
  // Lifting the finger at the last position reports only the end of Touch; TouchPosition neither
  // performs again nor cancels.
  touch.FeedPrimaryTouch(false, {140, 90});
  Frame();
  EXPECT_EQ(Take(), (Events{"Touch canceled"}));
}

// The press state as the run controller keeps it from the four actions: 1 pressed, -1 released.
TEST_F(MyControlInput, ThePressStateOfTheRunControllerFollowsPadAndTouch) {
  // Starts at 0, which is neither state, so the first step can pass only if a callback really ran.
  int isClickGamepadLeft = 0;
  engine::Vector2 touchPosition;
  auto player = controls.Player();
  player.ClickMouseLeft().performed.Subscribe([&](const auto&) { isClickGamepadLeft = 1; });
  player.ClickMouseLeft().canceled.Subscribe([&](const auto&) { isClickGamepadLeft = -1; });
  player.Touch().performed.Subscribe([&](const auto&) { isClickGamepadLeft = 1; });
  player.Touch().canceled.Subscribe([&](const auto&) { isClickGamepadLeft = -1; });
  player.TouchPosition().performed.Subscribe(
      [&](const engine::InputActionContext& c) { touchPosition = c.ReadValue<engine::Vector2>(); });

  auto pad = system.ConnectGamepad();
  struct Step {
    std::function<void()> feed;
    int state;
  };
  // Each step is fed and followed by one frame. Shoulder and trigger drive the same action, so
  // releasing the shoulder while the trigger is at 0.8 must leave the state at 1; only when the
  // last of them lets go does it become -1.
  const std::vector<Step> steps = {
      {[&] { pad->FeedButton(engine::GamepadButton::RightShoulder, true); }, 1},
      {[] {}, 1},  // a level, held across frames
      {[&] { pad->FeedTrigger(engine::GamepadSide::Left, 0.8f); }, 1},
      {[&] { pad->FeedButton(engine::GamepadButton::RightShoulder, false); },
       1},  // the trigger still holds it
      {[&] { pad->FeedTrigger(engine::GamepadSide::Left, 0.0f); }, -1},
      {[&] {
         system.touchscreen().FeedPrimaryTouch(true, {5, 6});
       },
       1},
      {[&] {
         system.touchscreen().FeedPrimaryTouch(false, {5, 6});
       },
       -1},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].feed();
    Frame();
    EXPECT_EQ(isClickGamepadLeft, steps[i].state) << "step " << i;
  }
  // The release was fed at the same point as the press, so the last position seen is still (5, 6).
  EXPECT_EQ(touchPosition, (engine::Vector2{5, 6}));
}

TEST_F(MyControlInput, UnderTheGamepadMaskTouchStillWorks) {
  Watch();
  // Set after the callbacks are subscribed, which must survive the change of mask. The expected
  // events are the ones touch gives without a mask.
  controls.SetBindingMask(engine::BindingMask::ByGroup("Gamepad"));
  system.touchscreen().FeedPrimaryTouch(true, {1, 2});
  Frame();
  EXPECT_EQ(Take(), (Events{"TouchPosition performed (1, 2)", "Touch performed 1"}));
}

TEST_F(MyControlInput, DisablingWhileATouchIsHeldCancelsIt) {
  Watch();
  system.touchscreen().FeedPrimaryTouch(true, {1, 2});
  Frame();
  Take();
  // No frame follows: the cancels must arrive during Disable itself. TouchPosition is canceled
  // here too, although lifting the finger does not cancel it.
  controls.Disable();
  EXPECT_EQ(Take(), (Events{"Touch canceled", "TouchPosition canceled"}));
}

}  // namespace
