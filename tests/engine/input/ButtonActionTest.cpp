/*
 * Checks when a Button action raises started, performed and canceled as its controls go down and
 * up. The parameterised cases describe a press as a list of frames: each frame's feeds go to one
 * gamepad, rig.Frame() processes them, and the Recorder's events must equal the frame's list
 * exactly. Pad and action state carry over from frame to frame, so the order of frames within a
 * case matters. The single tests cover several pads, unplugging, the Hold interaction and buttons
 * already down when the action is enabled.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"

namespace {

using input_test::Action;
using input_test::Binding;
using input_test::Recorder;
using input_test::Rig;

struct Feed {
  std::string control;  // a pad button name, or "leftTrigger" / "rightTrigger"
  // For a named button any value above 0 means down. For a trigger the number is passed on as the
  // analog position.
  float value;
};
// One update: the feeds are applied in order before it, and the events are all that it may raise.
// An empty event list demands silence.
struct Frame {
  std::vector<Feed> feeds;
  std::vector<std::string> events;
};
struct ButtonCase {
  std::string name;
  std::vector<Frame> frames;
};

// Sends one feed to the pad. It has to return void because ASSERT_TRUE leaves the function with a
// plain return; an unknown button name thus fails the test but ends only this helper, not the loop
// that calls it.
void Apply(engine::Gamepad& pad, const Feed& feed) {
  if (feed.control == "leftTrigger") return pad.FeedTrigger(engine::GamepadSide::Left, feed.value);
  if (feed.control == "rightTrigger") return pad.FeedTrigger(engine::GamepadSide::Right, feed.value);
  ASSERT_TRUE(pad.FeedButton(feed.control, feed.value > 0)) << feed.control;
}

class ButtonRules : public testing::TestWithParam<ButtonCase> {};

// Three bindings feed the same action, so the cases can overlap controls and watch them act as one
// press.
TEST_P(ButtonRules, RaisesTheEventsOfEachFrame) {
  Rig rig({Action("Click", "Button")},
          {Binding("Click", "<Gamepad>/buttonSouth"), Binding("Click", "<Gamepad>/leftShoulder"),
           Binding("Click", "<Gamepad>/rightTrigger")});
  auto pad = rig.system.ConnectGamepad();
  Recorder recorder(rig.action("Click"));
  int frameNumber = 0;
  for (const Frame& frame : GetParam().frames) {
    for (const Feed& feed : frame.feeds) Apply(*pad, feed);
    rig.Frame();
    EXPECT_EQ(recorder.Take(), frame.events) << "frame " << frameNumber;
    ++frameNumber;
  }
}

// The action starts with the first control that goes down and cancels with the last one let go;
// what happens in between is silent. In the trigger case 0.4 is below the press point of 0.5 and
// does nothing, 0.5 presses, and release needs a value under 0.5 * 0.75 = 0.375. So 0.4 on the way
// back still holds, and 0.3 cancels. A press and release fed within one frame must still give all
// three events, so the update cannot look at the final state alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonRules,
    testing::Values(
        ButtonCase{
            "PressThenRelease",
            {{{{"buttonSouth", 1}}, {"started 1", "performed 1"}}, {{{"buttonSouth", 0}}, {"canceled 0"}}}},
        ButtonCase{"SecondControlWhileHeldRaisesNothingAndTheLastReleaseCancels",
                   {{{{"buttonSouth", 1}}, {"started 1", "performed 1"}},
                    {{{"leftShoulder", 1}}, {}},
                    {{{"buttonSouth", 0}}, {}},
                    {{{"leftShoulder", 0}}, {"canceled 0"}}}},
        ButtonCase{"PressAndReleaseWithinOneFrame",
                   {{{{"a", 1}, {"a", 0}}, {"started 1", "performed 1", "canceled 0"}}}},
        ButtonCase{"TwoControlsTogether",
                   {{{{"buttonSouth", 1}, {"leftShoulder", 1}}, {"started 1", "performed 1"}},
                    {{{"buttonSouth", 0}, {"leftShoulder", 0}}, {"canceled 0"}}}},
        ButtonCase{"TriggerPressesAtThePressPointAndReleasesBelowThreeQuartersOfIt",
                   {{{{"rightTrigger", 0.4f}}, {}},
                    {{{"rightTrigger", 0.5f}}, {"started 0.5", "performed 0.5"}},
                    {{{"rightTrigger", 0.9f}}, {}},
                    {{{"rightTrigger", 0.4f}}, {}},
                    {{{"rightTrigger", 0.3f}}, {"canceled 0"}}}},
        ButtonCase{"TriggerJustBelowThePressPointNeverPresses", {{{{"rightTrigger", 0.49f}}, {}}}},
        ButtonCase{"TriggerAndButtonShareOnePress",
                   {{{{"rightTrigger", 1}}, {"started 1", "performed 1"}},
                    {{{"buttonSouth", 1}}, {}},
                    {{{"rightTrigger", 0}}, {}},
                    {{{"buttonSouth", 0}}, {"canceled 0"}}}},
        ButtonCase{"AnUnboundButtonDoesNothing", {{{{"buttonNorth", 1}}, {}}, {{{"buttonNorth", 0}}, {}}}},
        ButtonCase{"ReleaseOfAControlNeverPressedDoesNothing", {{{{"leftShoulder", 0}}, {}}}}),
    [](const auto& info) { return info.param.name; });

// One binding matches buttonSouth on both pads, and each pad's button is tracked on its own.
// Letting go of the first therefore raises nothing while the second is still down.
TEST(ButtonAction, TheSameButtonOnTwoPadsCountsAsTwoControls) {
  Rig rig({Action("Click", "Button")}, {Binding("Click", "<Gamepad>/buttonSouth")});
  auto first = rig.system.ConnectGamepad("first");
  auto second = rig.system.ConnectGamepad("second");
  Recorder recorder(rig.action("Click"));
  first->FeedButton(engine::GamepadButton::South, true);
  second->FeedButton(engine::GamepadButton::South, true);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started 1", "performed 1"}));
  first->FeedButton(engine::GamepadButton::South, false);
  rig.Frame();
  EXPECT_TRUE(recorder.Take().empty());
  second->FeedButton(engine::GamepadButton::South, false);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"canceled 0"}));
}

TEST(ButtonAction, UnpluggingAPadThatHoldsTheButtonCancelsAndThenReportsTheRemoval) {
  Rig rig({Action("Click", "Button")}, {Binding("Click", "<Gamepad>/buttonSouth")});
  std::vector<std::string> order;
  // Only canceled is recorded, so the started and performed events of the press do not show up in
  // the expected order.
  rig.action("Click").canceled.Subscribe([&](const auto&) { order.push_back("canceled"); });
  // Subscribed before the pad is connected, otherwise "pad added" would be missed.
  rig.system.deviceChange.Subscribe([&](const engine::InputDevice& device, engine::InputDeviceChange change) {
    order.push_back(device.name() + (change == engine::InputDeviceChange::Added ? " added" : " removed"));
  });
  auto pad = rig.system.ConnectGamepad("pad");
  pad->FeedButton(engine::GamepadButton::South, true);
  rig.Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"pad added"}));
  // The pad leaves the system's list and reads as disconnected at once, before any frame. The
  // local pointer keeps the object alive so that it can still be asked.
  ASSERT_TRUE(rig.system.DisconnectGamepad(*pad));
  EXPECT_FALSE(pad->connected());
  EXPECT_TRUE(rig.system.gamepads().empty());
  rig.Frame();
  // The cancel has to come before the removal notice, so a listener to removals finds the action
  // already ended.
  EXPECT_EQ(order, (std::vector<std::string>{"pad added", "canceled", "pad removed"}));
}

TEST(ButtonAction, HoldStartsAtThePressAndPerformsOnceTheHoldTimeHasPassed) {
  Rig rig({Action("Use", "Button", "", false, "Hold(duration=0.5)")}, {Binding("Use", "<Keyboard>/e")});
  Recorder recorder(rig.action("Use"));
  // The clock is set before the press so that the hold is measured from 10.0. At 10.4 too little
  // time has passed; at 10.5 exactly 0.5 has, and reaching the duration is enough.
  rig.system.SetTime(10.0);
  rig.system.keyboard().FeedKey("e", true);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started 1"}));
  rig.system.SetTime(10.4);
  rig.Frame();
  EXPECT_TRUE(recorder.Take().empty());
  rig.system.SetTime(10.5);
  // Nothing is fed for this frame: the passing of time alone makes the hold perform.
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"performed 1"}));
  rig.system.keyboard().FeedKey("e", false);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"canceled 0"}));
}

// "Hold" without a duration uses a default, which 0.3 does not reach. The frame at time 5 shows
// that a canceled hold does not perform later on.
TEST(ButtonAction, HoldReleasedEarlyCancelsWithoutPerforming) {
  Rig rig({Action("Use", "Button", "", false, "Hold")}, {Binding("Use", "<Keyboard>/e")});
  Recorder recorder(rig.action("Use"));
  rig.system.keyboard().FeedKey("e", true);
  rig.Frame();
  rig.system.SetTime(0.3);
  rig.system.keyboard().FeedKey("e", false);
  rig.Frame();
  rig.system.SetTime(5);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started 1", "canceled 0"}));
}

// The press happens while the action is disabled, so enabling finds the button already down.
// Neither the frame after enabling nor the release may raise an event, since the action never
// started; only the next real press counts.
TEST(ButtonAction, AButtonHeldWhenTheActionIsEnabledDoesNotPerformUntilPressedAgain) {
  Rig rig({Action("Click", "Button")}, {Binding("Click", "<Mouse>/leftButton")});
  rig.asset->Disable();
  rig.system.mouse().FeedButton(engine::MouseButton::Left, true);
  rig.Frame();
  rig.asset->Enable();
  Recorder recorder(rig.action("Click"));
  rig.Frame();
  rig.system.mouse().FeedButton(engine::MouseButton::Left, false);
  rig.Frame();
  EXPECT_TRUE(recorder.Take().empty());
  rig.system.mouse().FeedButton(engine::MouseButton::Left, true);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started 1", "performed 1"}));
}

// Same sequence as the test before, but the fourth argument of Action() turns the initial state
// check on. The frame after Enable() then treats the held button as a press, with no new feed.
TEST(ButtonAction, WithInitialStateCheckAHeldButtonPerformsAtTheFirstUpdate) {
  Rig rig({Action("Click", "Button", "", true)}, {Binding("Click", "<Mouse>/leftButton")});
  rig.asset->Disable();
  rig.system.mouse().FeedButton(engine::MouseButton::Left, true);
  rig.Frame();
  rig.asset->Enable();
  Recorder recorder(rig.action("Click"));
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"started 1", "performed 1"}));
}

}  // namespace
