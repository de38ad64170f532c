/*
 * Checks who hears the input actions of MyControl as callback objects are added, set, removed and
 * unregistered through its Player and UI views. The fixture owns an input system with enabled
 * controls; tests feed it key or mouse states and call Update to have them processed. Recorders
 * implement the callback interfaces and write each call down as text, so an expectation is a plain
 * list of strings. Most rules sit in a table: a case makes its calls, one space key press and
 * release follows, and the lists of two recorders are compared.
 */
#include <gtest/gtest.h>

#include "MyControl/MyControl.h"

namespace {

using Events = std::vector<std::string>;

// Whatever is neither started nor performed is reported as canceled.
std::string PhaseName(const engine::InputActionContext& context) {
  if (context.started()) return "started";
  if (context.performed()) return "performed";
  return "canceled";
}

// Each override passes a fixed name of its own instead of asking the context for the action. A
// method hooked to the wrong action therefore shows up as a wrong name in the list.
class PlayerRecorder : public MyControl::IPlayerActions {
 public:
  Events events;
  void Record(const char* name, const engine::InputActionContext& c) {
    events.push_back(std::string(name) + " " + PhaseName(c));
  }
  void OnMove(const engine::InputActionContext& c) override { Record("Move", c); }
  void OnLook(const engine::InputActionContext& c) override { Record("Look", c); }
  void OnAttack(const engine::InputActionContext& c) override { Record("Attack", c); }
  void OnInteract(const engine::InputActionContext& c) override { Record("Interact", c); }
  void OnCrouch(const engine::InputActionContext& c) override { Record("Crouch", c); }
  void OnJump(const engine::InputActionContext& c) override { Record("Jump", c); }
  void OnPrevious(const engine::InputActionContext& c) override { Record("Previous", c); }
  void OnNext(const engine::InputActionContext& c) override { Record("Next", c); }
  void OnSprint(const engine::InputActionContext& c) override { Record("Sprint", c); }
  void OnClickMouseLeft(const engine::InputActionContext& c) override { Record("ClickMouseLeft", c); }
  void OnTouch(const engine::InputActionContext& c) override { Record("Touch", c); }
  void OnTouchPosition(const engine::InputActionContext& c) override { Record("TouchPosition", c); }
  void OnClickMouseRight(const engine::InputActionContext& c) override { Record("ClickMouseRight", c); }
};

// Also writes the value after the phase, as in "Click performed 1", so that a press and a release
// of a pass-through action can be told apart.
class UiRecorder : public MyControl::IUIActions {
 public:
  Events events;
  void Record(const char* name, const engine::InputActionContext& c) {
    events.push_back(std::string(name) + " " + PhaseName(c) + " " + c.value().ToString());
  }
  void OnNavigate(const engine::InputActionContext& c) override { Record("Navigate", c); }
  void OnSubmit(const engine::InputActionContext& c) override { Record("Submit", c); }
  void OnCancel(const engine::InputActionContext& c) override { Record("Cancel", c); }
  void OnPoint(const engine::InputActionContext& c) override { Record("Point", c); }
  void OnClick(const engine::InputActionContext& c) override { Record("Click", c); }
  void OnRightClick(const engine::InputActionContext& c) override { Record("RightClick", c); }
  void OnMiddleClick(const engine::InputActionContext& c) override { Record("MiddleClick", c); }
  void OnScrollWheel(const engine::InputActionContext& c) override { Record("ScrollWheel", c); }
  void OnTrackedDevicePosition(const engine::InputActionContext& c) override {
    Record("TrackedDevicePosition", c);
  }
  void OnTrackedDeviceOrientation(const engine::InputActionContext& c) override {
    Record("TrackedDeviceOrientation", c);
  }
};

class Callbacks : public testing::Test {
 protected:
  // Members are built before this body runs, so the controls already exist here. Enabling comes
  // before any callback is added, so the tests also show that hooks made on enabled controls work.
  Callbacks() { controls.Enable(); }
  // A press and release of the space key: "Jump".
  void Jump() {
    // Each key state gets its own Update, so the press is processed before the release is fed.
    system.keyboard().FeedKey("space", true);
    system.Update();
    system.keyboard().FeedKey("space", false);
    system.Update();
  }
  // Adds up the three events of the action: one callback object hooked in full counts 3, one
  // direct subscriber to a single event counts 1.
  int HandlerCount(engine::InputAction& action) {
    return static_cast<int>(action.started.subscriberCount() + action.performed.subscriberCount() +
                            action.canceled.subscriberCount());
  }

  // The system must be declared before the controls: they are built from it, and members are
  // destroyed in reverse order, so the controls go first.
  engine::InputSystem system;
  MyControl controls{system};
  // gtest builds a new fixture for each test, so both lists start empty.
  PlayerRecorder first, second;
};

// The press brings started and performed, the release brings canceled. The order counts, as the
// lists are compared element by element.
const Events kJump = {"Jump started", "Jump performed", "Jump canceled"};

TEST_F(Callbacks, AddCallbacksHooksAllThreeEventsOfEveryAction) {
  controls.Player().AddCallbacks(&first);
  // Exactly 3 on each action also shows that nothing else was subscribed beforehand.
  for (engine::InputAction* action : controls.Player().Get().actions()) {
    EXPECT_EQ(HandlerCount(*action), 3) << action->name();
  }
  Jump();
  EXPECT_EQ(first.events, kJump);
}

// One row of the rule table. The calls get the Player view by value and the two recorders; the
// view may be a copy, but what is done through it has to show in the fixture's controls. An empty
// list means the recorder must hear nothing.
struct RuleCase {
  std::string name;
  std::function<void(MyControl::PlayerActions, PlayerRecorder*, PlayerRecorder*)> calls;
  Events firstHears;
  Events secondHears;
};

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring in next to the Callbacks fixture.
class CallbackRules : public Callbacks, public testing::WithParamInterface<RuleCase> {};

TEST_P(CallbackRules, DecideWhoHearsTheActions) {
  // The calls must come before the key press, since the recorders can hear just what happens while
  // they are hooked.
  GetParam().calls(controls.Player(), &first, &second);
  Jump();
  EXPECT_EQ(first.events, GetParam().firstHears);
  EXPECT_EQ(second.events, GetParam().secondHears);
}

// The lambdas take auto parameters and leave unused recorders unnamed. The last argument turns a
// row's name into the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CallbackRules,
                         testing::Values(RuleCase{"AddingTheSameObjectTwiceChangesNothing",
                                                  [](auto p, auto* a, auto*) {
                                                    p.AddCallbacks(a);
                                                    // Were the object hooked a second time, one press
                                                    // and release would record six events instead of
                                                    // three.
                                                    p.AddCallbacks(a);
                                                  },
                                                  kJump,
                                                  {}},
                                         RuleCase{"AddingNothingDoesNothing",
                                                  [](auto p, auto*, auto*) { p.AddCallbacks(nullptr); },
                                                  {},
                                                  {}},
                                         RuleCase{"TwoObjectsBothHear",
                                                  [](auto p, auto* a, auto* b) {
                                                    p.AddCallbacks(a);
                                                    p.AddCallbacks(b);
                                                  },
                                                  kJump, kJump},
                                         RuleCase{"RemoveCallbacksStopsIt",
                                                  [](auto p, auto* a, auto* b) {
                                                    p.AddCallbacks(a);
                                                    p.AddCallbacks(b);
                                                    // The second object is added first and must still
                                                    // hear everything, so removal has to pick out one
                                                    // object's hooks rather than clear the events.
                                                    p.RemoveCallbacks(a);
                                                  },
                                                  {},
                                                  kJump},
                                         RuleCase{"RemovingAnObjectNeverAddedDoesNothing",
                                                  [](auto p, auto* a, auto* b) {
                                                    p.AddCallbacks(a);
                                                    p.RemoveCallbacks(b);
                                                  },
                                                  kJump,
                                                  {}},
                                         RuleCase{"SetCallbacksReplacesEveryone",
                                                  [](auto p, auto* a, auto* b) {
                                                    p.AddCallbacks(a);
                                                    // Setting drops the objects added before, so the
                                                    // first recorder hears nothing.
                                                    p.SetCallbacks(b);
                                                  },
                                                  {},
                                                  kJump},
                                         RuleCase{"SetCallbacksWithNothingClearsEveryone",
                                                  [](auto p, auto* a, auto* b) {
                                                    p.AddCallbacks(a);
                                                    p.AddCallbacks(b);
                                                    // A null pointer is a valid argument here: the old
                                                    // objects are dropped and none takes their place.
                                                    p.SetCallbacks(nullptr);
                                                  },
                                                  {},
                                                  {}},
                                         // unregistering unhooks the callbacks but leaves the object listed,
                                         // so adding it again changes nothing
                                         RuleCase{"UnregisterKeepsTheObjectListed",
                                                  [](auto p, auto* a, auto*) {
                                                    p.AddCallbacks(a);
                                                    p.UnregisterCallbacks(a);
                                                    p.AddCallbacks(a);
                                                  },
                                                  {},
                                                  {}},
                                         RuleCase{"RemoveAfterUnregisterAllowsAddingAgain",
                                                  [](auto p, auto* a, auto*) {
                                                    p.AddCallbacks(a);
                                                    p.UnregisterCallbacks(a);
                                                    // Removing takes the object off the list although
                                                    // its hooks are already gone. The add that follows
                                                    // then counts as a first one and hooks it again, so
                                                    // one press gives the usual three events.
                                                    p.RemoveCallbacks(a);
                                                    p.AddCallbacks(a);
                                                  },
                                                  kJump,
                                                  {}}),
                         [](const auto& info) { return info.param.name; });

// Guards subscribers that were attached to an action directly, without a callback object.
TEST_F(Callbacks, RemovingACallbackObjectLeavesOtherHandlersAlone) {
  engine::InputAction& jump = controls.Player().Jump();
  int direct = 0;
  // Counts performed alone, so one press and release gives 1. The counter is captured by reference
  // and must live until the last key event of the test.
  jump.performed.Subscribe([&](const auto&) { ++direct; });
  controls.Player().AddCallbacks(&first);
  controls.Player().RemoveCallbacks(&first);
  Jump();
  EXPECT_EQ(direct, 1);
  // The three hooks of the recorder are gone and the direct subscriber is left: 1, not 4 and not
  // 0.
  EXPECT_EQ(HandlerCount(jump), 1);
}

TEST_F(Callbacks, TheUiViewFollowsTheSameRules) {
  UiRecorder ui;
  controls.UI().AddCallbacks(&ui);
  // The second add must change nothing here either, or the list below would hold four entries.
  controls.UI().AddCallbacks(&ui);
  system.mouse().FeedButton(engine::MouseButton::Left, true);
  system.Update();
  system.mouse().FeedButton(engine::MouseButton::Left, false);
  system.Update();
  // Click performs on both the press and the release, with the value 1 and then 0, and brings no
  // started or canceled.
  EXPECT_EQ(ui.events, (Events{"Click performed 1", "Click performed 0"}));
  controls.UI().RemoveCallbacks(&ui);
  system.mouse().FeedPosition({3, 4});
  system.Update();
  // The move to (3, 4) came after the removal, so the list still holds the two clicks.
  EXPECT_EQ(ui.events.size(), 2u);
  controls.UI().SetCallbacks(&ui);
  // The x differs from the position fed before, so there is a change for Point to report.
  system.mouse().FeedPosition({5, 4});
  system.Update();
  // Setting an object while none is listed hooks it like adding does. Just the newest entry is
  // compared.
  EXPECT_EQ(ui.events.back(), "Point performed (5, 4)");
}

}  // namespace
