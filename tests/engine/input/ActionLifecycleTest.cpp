/*
 * Checks what input actions report when they are disabled, reset, unsubscribed from or changed
 * from inside their own handlers. Tests feed key states to the rig's keyboard, and the next
 * rig.Frame turns them into started, performed and canceled events, which recorders or plain
 * handlers collect. Feeding alone raises nothing, so a Frame has to lie between a feed and the
 * check of its result. Disabling works differently and raises its cancel at once.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"

namespace {

using input_test::Action;
using input_test::Binding;
using input_test::Recorder;
using input_test::Rig;
using Events = std::vector<std::string>;

// The action comes back already enabled: tests press space straight away without calling Enable.
Rig ClickRig() {
  return Rig({Action("Click", "Button")}, {Binding("Click", "<Keyboard>/space")});
}

TEST(Disable, WhilePressedCancelsAtOnce) {
  struct Case {
    std::string name;
    std::function<void(Rig&)> disable;
  };
  // Disabling at each of the three levels must have the same effect on the pressed action, so all
  // three run through the same checks.
  for (const Case& c : {Case{"action", [](Rig& r) { r.action("Click").Disable(); }},
                        Case{"map", [](Rig& r) { r.asset->FindActionMap("Test")->Disable(); }},
                        Case{"asset", [](Rig& r) { r.asset->Disable(); }}}) {
    Rig rig = ClickRig();
    Recorder recorder(rig.action("Click"));
    bool enabledInHandler = true;
    // Reads the state from inside the handler, to show that the action is already off by the time
    // its cancel is raised.
    rig.action("Click").canceled.Subscribe(
        [&](const auto& context) { enabledInHandler = context.action().enabled(); });
    rig.system.keyboard().FeedKey("space", true);
    rig.Frame();
    c.disable(rig);
    // No Frame lies between the disable and this check, so the cancel has to come from the Disable
    // call itself.
    EXPECT_EQ(recorder.Take(), (Events{"started 1", "performed 1", "canceled 0"})) << c.name;
    EXPECT_FALSE(enabledInHandler) << c.name;
    // Holds for the action case too: with its one action off, the asset no longer counts as
    // enabled.
    EXPECT_FALSE(rig.asset->enabled()) << c.name;
    // the release that follows raises nothing, and a new press after enabling again performs
    rig.system.keyboard().FeedKey("space", false);
    rig.Frame();
    EXPECT_TRUE(recorder.Take().empty()) << c.name;
    rig.asset->Enable();
    rig.system.keyboard().FeedKey("space", true);
    rig.Frame();
    // Take returns the events since the last Take, so the earlier press does not appear here
    // again.
    EXPECT_EQ(recorder.Take(), (Events{"started 1", "performed 1"})) << c.name;
  }
}

TEST(Disable, WhenNothingIsPressedRaisesNothing) {
  Rig rig = ClickRig();
  Recorder recorder(rig.action("Click"));
  rig.action("Click").Disable();
  // The repeat is deliberate: disabling an action that is already off must be as silent as the
  // first time.
  rig.action("Click").Disable();
  EXPECT_TRUE(recorder.Take().empty());
  EXPECT_EQ(rig.action("Click").phase(), engine::InputActionPhase::Disabled);
}

TEST(Disable, ADisabledActionSeesNoInput) {
  Rig rig = ClickRig();
  rig.asset->Disable();
  Recorder recorder(rig.action("Click"));
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  EXPECT_TRUE(recorder.Take().empty());
  EXPECT_TRUE(rig.system.keyboard().key("space").isPressed);  // the device itself still reads
}

TEST(Subscription, UnsubscribeStopsTheHandler) {
  Rig rig = ClickRig();
  int calls = 0;
  engine::SubscriptionId id = rig.action("Click").performed.Subscribe([&](const auto&) { ++calls; });
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  EXPECT_TRUE(rig.action("Click").performed.Unsubscribe(id));
  // The result says whether a handler was removed, so the same id gives false the second time,
  // without an error.
  EXPECT_FALSE(rig.action("Click").performed.Unsubscribe(id));
  // Released and pressed again, to offer another press to a handler that might still be attached.
  // The count has to stay at 1.
  rig.system.keyboard().FeedKey("space", false);
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  EXPECT_EQ(calls, 1);
}

TEST(Subscription, ChangesDuringARaiseApplyFromTheNextHandlerOrTheNextRaise) {
  Rig rig = ClickRig();
  auto& performed = rig.action("Click").performed;
  Events calls;
  // Captured by reference and filled in below, after the first handler is subscribed. The handler
  // reads it during the raise, when it already holds the real id.
  engine::SubscriptionId second = 0;
  performed.Subscribe([&](const auto&) {
    calls.push_back("first");
    performed.Unsubscribe(second);
    performed.Subscribe([&](const auto&) { calls.push_back("added"); });
  });
  second = performed.Subscribe([&](const auto&) { calls.push_back("second"); });
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  // "second" is skipped though it was subscribed when the raise began, and "added" has to wait for
  // the next raise.
  EXPECT_EQ(calls, (Events{"first"}));
}

TEST(Subscription, OwnerGroupsHandlersForRemoval) {
  engine::InputEvent<int> event;
  int owner = 0, other = 0;
  int sum = 0;
  event.Subscribe([&](int v) { sum += v; }, &owner);
  event.Subscribe([&](int v) { sum += 10 * v; }, &owner);
  event.Subscribe([&](int v) { sum += 100 * v; }, &other);
  EXPECT_EQ(event.UnsubscribeOwner(&owner), 2u);
  // A null owner matches no handlers, so it cannot be used to clear an event.
  EXPECT_EQ(event.UnsubscribeOwner(nullptr), 0u);
  event.Invoke("test", 1);
  // Only the handler of the other owner is left, giving 100 * 1. With all three attached the sum
  // would be 1 + 10 + 100 = 111.
  EXPECT_EQ(sum, 100);
  EXPECT_EQ(event.subscriberCount(), 1u);
}

TEST(Subscription, AThrowingHandlerIsLoggedAndTheNextOneStillRuns) {
  engine::Log::SetEcho(false);
  // The log is shared by the whole process. Clearing it first ties the message found below to this
  // test.
  engine::Log::Clear();
  Rig rig = ClickRig();
  bool secondRan = false;
  rig.action("Click").performed.Subscribe([](const auto&) { throw std::runtime_error("boom"); });
  rig.action("Click").performed.Subscribe([&](const auto&) { secondRan = true; });
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  EXPECT_TRUE(secondRan);
  EXPECT_TRUE(engine::Log::Contains("input callback failed in Test/Click performed: boom"));
}

TEST(Reentrancy, AStartedHandlerThatDisablesTheActionStopsThePerform) {
  Rig rig = ClickRig();
  Recorder recorder(rig.action("Click"));
  // Subscribed after the recorder, which therefore notes "started 1" first. Disable then raises
  // the cancel from inside this handler, and the pending perform is dropped.
  rig.action("Click").started.Subscribe([&](const auto&) { rig.action("Click").Disable(); });
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (Events{"started 1", "canceled 0"}));
}

TEST(Reentrancy, AHandlerMayDestroyTheAssetItBelongsTo) {
  Rig rig({Action("Click", "Button"), Action("Other", "Button")},
          {Binding("Click", "<Keyboard>/space"), Binding("Other", "<Keyboard>/space")});
  int afterwards = 0;
  // Destroys the asset, and the actions with it, while one of their events is being raised.
  // Neither the next handler of that event nor the other action on the same key may run after
  // this.
  rig.action("Click").started.Subscribe([&](const auto&) { rig.asset.reset(); });
  rig.action("Click").started.Subscribe([&](const auto&) { ++afterwards; });
  rig.action("Other").started.Subscribe([&](const auto&) { ++afterwards; });
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  EXPECT_EQ(rig.asset, nullptr);
  EXPECT_EQ(afterwards, 0);
  rig.system.keyboard().FeedKey("space", false);
  rig.Frame();  // nothing registered any more
}

TEST(Reentrancy, FeedingFromAHandlerIsSeenAtTheNextUpdate) {
  Rig rig({Action("Click", "Button"), Action("Echo", "Button")},
          {Binding("Click", "<Keyboard>/space"), Binding("Echo", "<Keyboard>/e")});
  Recorder echo(rig.action("Echo"));
  // The key is fed while an update is already running, so that update does not pick it up and Echo
  // starts one Frame later.
  rig.action("Click").performed.Subscribe([&](const auto&) { rig.system.keyboard().FeedKey("e", true); });
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  EXPECT_TRUE(echo.Take().empty());
  rig.Frame();
  EXPECT_EQ(echo.Take(), (Events{"started 1", "performed 1"}));
}

TEST(SystemReset, ReturnsEverythingToRestSilently) {
  Rig rig = ClickRig();
  Recorder recorder(rig.action("Click"));
  // Held on to so that its state can be read after the reset has emptied the gamepad list.
  auto pad = rig.system.ConnectGamepad();
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  // Throws away the events of the press, so the check below sees just what the reset raises.
  recorder.Take();
  rig.system.keyboard().FeedKey("space", false);  // pending, dropped by the reset
  rig.system.Reset();
  rig.Frame();
  EXPECT_TRUE(recorder.Take().empty());
  EXPECT_TRUE(rig.system.gamepads().empty());
  EXPECT_FALSE(pad->connected());
  // Waiting and not Disabled: the reset ends the press but leaves the action enabled, so the next
  // press performs without another Enable.
  EXPECT_EQ(rig.action("Click").phase(), engine::InputActionPhase::Waiting);
  rig.system.keyboard().FeedKey("space", true);
  rig.Frame();
  EXPECT_EQ(recorder.Take(), (Events{"started 1", "performed 1"}));
}

}  // namespace
