/*
 * Pins down when value, pass-through and button actions raise started, performed and canceled, and
 * with which value. Each test builds a Rig, feeds raw device states, steps a frame and compares
 * the recorded texts in order. Events come out during Frame and not at the feed, so several feeds
 * before one Frame show whether changes are kept apart or merged.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"

namespace {

using input_test::Action;
using input_test::Binding;
using input_test::Composite;
using input_test::Part;
using input_test::Recorder;
using input_test::Rig;
using Events = std::vector<std::string>;

TEST(ValueAction, PerformsOnEveryChangeAndCancelsAtRest) {
  Rig rig({Action("Point", "Value", "Vector2")}, {Binding("Point", "<Mouse>/position")});
  Recorder recorder(rig.action("Point"));
  auto& mouse = rig.system.mouse();
  mouse.FeedPosition({3, 4});
  rig.Frame();
  // Leaving rest raises both events with the same value; later changes raise performed alone.
  EXPECT_EQ(recorder.Take(), (Events{"started (3, 4)", "performed (3, 4)"}));
  mouse.FeedPosition({3, 4});  // no change, no event
  mouse.FeedPosition({5, 4});
  mouse.FeedPosition({6, 4});
  rig.Frame();
  // Two changes within one frame give two events, not just the latest position, and the repeated
  // (3, 4) gives none.
  EXPECT_EQ(recorder.Take(), (Events{"performed (5, 4)", "performed (6, 4)"}));
  EXPECT_EQ(rig.action("Point").ReadValue<engine::Vector2>(), (engine::Vector2{6, 4}));
  mouse.FeedPosition({0, 0});
  rig.Frame();
  // For a value action (0, 0) is the rest value, so arriving there cancels and does not perform.
  EXPECT_EQ(recorder.Take(), (Events{"canceled (0, 0)"}));
}

TEST(ValueAction, TheMostActuatedControlDrivesTheValue) {
  Rig rig({Action("Move", "Value", "Vector2")},
          {Binding("Move", "<Gamepad>/leftStick"), Binding("Move", "<Gamepad>/rightStick")});
  auto pad = rig.system.ConnectGamepad();
  Recorder recorder(rig.action("Move"));
  pad->FeedStick(engine::GamepadSide::Left, {0.5f, 0});
  rig.Frame();
  pad->FeedStick(engine::GamepadSide::Right, {0, 0.25f});  // weaker: the left stick still counts
  rig.Frame();
  // Now the right stick has length 1 against 0.5 and takes over. The action was already started,
  // so this is one more performed.
  pad->FeedStick(engine::GamepadSide::Right, {0, 1});
  rig.Frame();
  // With the right stick at rest, the left one drives again at (0.5, 0) although nothing was fed
  // to it. The action cancels only when both are at rest.
  pad->FeedStick(engine::GamepadSide::Right, {0, 0});
  rig.Frame();
  pad->FeedStick(engine::GamepadSide::Left, {0, 0});
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (Events{"started (0.5, 0)", "performed (0.5, 0)", "performed (0, 1)",
                                     "performed (0.5, 0)", "canceled (0, 0)"}));
}

struct CompositeStep {
  std::string key;
  bool down;
  std::string expected;  // the event of that step, or "" for none
};

// Each parameter is a whole key sequence played on one rig, so keys stay down from step to step
// until a step releases them.
class WasdComposite : public testing::TestWithParam<std::vector<CompositeStep>> {};

TEST_P(WasdComposite, CombinesItsPartsIntoOneNormalisedVector) {
  Rig rig({Action("Move", "Value", "Vector2")},
          {Composite("Move", "Dpad"), Part("Move", "up", "<Keyboard>/w"),
           Part("Move", "up", "<Keyboard>/upArrow"), Part("Move", "down", "<Keyboard>/s"),
           Part("Move", "left", "<Keyboard>/a"), Part("Move", "right", "<Keyboard>/d")});
  Recorder recorder(rig.action("Move"));
  for (const CompositeStep& step : GetParam()) {
    rig.system.keyboard().FeedKey(step.key, step.down);
    rig.Frame();
    Events events = recorder.Take();
    // A step can raise two events, as the first press raises started and then performed; just the
    // last one is compared.
    std::string last = events.empty() ? "" : events.back();
    EXPECT_EQ(last, step.expected) << step.key << (step.down ? " down" : " up");
  }
}

// In the first case w gives (0, 1); adding d makes (1, 1), which is scaled to length 1, so each
// part is 1/√2 = 0.707107. Releasing w leaves (1, 0), and releasing d cancels. "UPARROW" releases
// the key pressed as "upArrow", so key names match in any case. In the last case the sum is zero
// while both keys are held, and that counts as rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, WasdComposite,
    testing::Values(std::vector<CompositeStep>{{"w", true, "performed (0, 1)"},
                                               {"d", true, "performed (0.707107, 0.707107)"},
                                               {"w", false, "performed (1, 0)"},
                                               {"d", false, "canceled (0, 0)"}},
                    // two keys on one part: the second adds nothing, the part rests only when both are up
                    std::vector<CompositeStep>{{"w", true, "performed (0, 1)"},
                                               {"upArrow", true, ""},
                                               {"w", false, ""},
                                               {"UPARROW", false, "canceled (0, 0)"}},
                    // opposite parts cancel each other out
                    std::vector<CompositeStep>{{"a", true, "performed (-1, 0)"},
                                               {"d", true, "canceled (0, 0)"}}));

// The stick at (-0.25, 0.5) drives left by 0.25 and up by 0.5. Right minus left and up minus down
// give the same vector back, with its length of about 0.56 kept rather than raised to 1 as in the
// key cases above.
TEST(CompositeBinding, AnalogModeKeepsTheStickDirections) {
  Rig rig({Action("Nav", "Value", "Vector2")},
          {Composite("Nav", "2DVector(mode=0)"), Part("Nav", "up", "<Gamepad>/leftStick/up"),
           Part("Nav", "down", "<Gamepad>/leftStick/down"), Part("Nav", "left", "<Gamepad>/leftStick/left"),
           Part("Nav", "right", "<Gamepad>/leftStick/right")});
  auto pad = rig.system.ConnectGamepad();
  pad->FeedStick(engine::GamepadSide::Left, {-0.25f, 0.5f});
  rig.Frame();
  EXPECT_EQ(rig.action("Nav").ReadValue<engine::Vector2>(), (engine::Vector2{-0.25f, 0.5f}));
}

// A pass-through action has no started or canceled here: the release is performed with 0. Both
// changes are fed before the one frame and still arrive separately, in feed order.
TEST(PassThroughAction, PerformsOnEveryChangeRestValuesIncluded) {
  Rig rig({Action("Click", "PassThrough", "Button")}, {Binding("Click", "<Mouse>/leftButton")});
  Recorder recorder(rig.action("Click"));
  rig.system.mouse().FeedButton(engine::MouseButton::Left, true);
  rig.system.mouse().FeedButton(engine::MouseButton::Left, false);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (Events{"performed 1", "performed 0"}));
}

TEST(PassThroughAction, ScrollReturnsToZeroAtTheNextFrame) {
  Rig rig({Action("Scroll", "PassThrough", "Vector2")}, {Binding("Scroll", "<Mouse>/scroll")});
  Recorder recorder(rig.action("Scroll"));
  rig.system.mouse().FeedScroll({0, 1});
  rig.system.mouse().FeedScroll({0, 2});
  // Scroll feeds add up within a frame, 1 + 2 = 3, so the second event below carries the running
  // sum (0, 3) and not the step (0, 2).
  EXPECT_EQ(rig.system.mouse().scroll(), (engine::Vector2{0, 3}));
  rig.Frame();
  EXPECT_EQ(rig.system.mouse().scroll(), (engine::Vector2{0, 0}));
  // The reset to zero happened at the end of the previous Frame; it takes this second one for the
  // action to perform with (0, 0).
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (Events{"performed (0, 1)", "performed (0, 3)", "performed (0, 0)"}));
}

TEST(ValueAction, InitialStateCheckPerformsWithWhatIsAlreadyThere) {
  struct Case {
    bool initialStateCheck;
    Events expected;
  };
  for (const Case& c : {Case{true, {"started (7, 8)", "performed (7, 8)"}}, Case{false, {}}}) {
    Rig rig({Action("Where", "Value", "", c.initialStateCheck)},
            {Binding("Where", "<Touchscreen>/position")});
    // The rig enables its asset on construction. It is switched off here so that the touch
    // position arrives while no action listens.
    rig.asset->Disable();
    rig.system.touchscreen().FeedPrimaryTouch(false, {7, 8});
    // Uses up the change while the asset is off. What is recorded later can then come only from
    // the state check and not from a waiting event.
    rig.Frame();
    rig.asset->Enable();
    // Subscribing after Enable is early enough, because the initial check raises its events in the
    // next Frame and not inside Enable.
    Recorder recorder(rig.action("Where"));
    rig.Frame();
    EXPECT_EQ(recorder.Take(), c.expected) << "initial state check " << c.initialStateCheck;
  }
}

// The button is fed first, yet the move is raised first. A press handler can thus read the
// pointer's place of the same frame: it gets (10, 20) and not the earlier (0, 0).
TEST(FrameOrder, PositionsArriveBeforePressesWhateverTheFeedOrder) {
  Rig rig({Action("Press", "Button"), Action("Where", "Value", "Vector2")},
          {Binding("Press", "<Mouse>/leftButton"), Binding("Where", "<Mouse>/position")});
  Events order;
  rig.action("Press").performed.Subscribe(
      [&](const auto&) { order.push_back("press at " + rig.action("Where").ReadValue().ToString()); });
  rig.action("Where").performed.Subscribe(
      [&](const auto& c) { order.push_back("moved " + c.value().ToString()); });
  rig.system.mouse().FeedButton(engine::MouseButton::Left, true);
  rig.system.mouse().FeedPosition({10, 20});
  rig.Frame();
  EXPECT_EQ(order, (Events{"moved (10, 20)", "press at (10, 20)"}));
}

TEST(ActionContext, CarriesTheControlAndReadsTheValueAsItsTypes) {
  Rig rig({Action("Click", "Button")}, {Binding("Click", "<Gamepad>/rightTrigger")});
  auto pad = rig.system.ConnectGamepad();
  std::vector<std::string> seen;
  rig.action("Click").performed.Subscribe([&](const engine::InputActionContext& context) {
    EXPECT_TRUE(context.performed());
    // A pull of 0.75 reads both as that float and as a pressed bool.
    EXPECT_FLOAT_EQ(context.ReadValue<float>(), 0.75f);
    EXPECT_TRUE(context.ReadValue<bool>());
    EXPECT_EQ(context.deviceId(), pad->deviceId());
    EXPECT_EQ(&context.action(), &rig.action("Click"));
    // Has to come before the read below, which throws and ends the callback. The list also proves
    // that the callback ran, once, since the checks above would pass unnoticed if it never did.
    seen.push_back(context.control());
    context.ReadValue<engine::Vector2>();  // the wrong type throws; the raise logs it and goes on
  });
  engine::Log::SetEcho(false);
  // Empties the shared log, so the two texts looked for below must come from this press.
  engine::Log::Clear();
  pad->FeedTrigger(engine::GamepadSide::Right, 0.75f);
  rig.Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"<Gamepad>/rightTrigger"}));
  // The log entry names map, action and event; "Test" is the map name that Description writes.
  EXPECT_TRUE(engine::Log::Contains("Test/Click performed"));
  EXPECT_TRUE(engine::Log::Contains("read as a Vector2"));
}

}  // namespace
