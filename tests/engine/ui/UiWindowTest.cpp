/*
 * Builds a scene with a button and a window lying over it, then opens, closes and clicks through
 * it as a player would. The fixture's Build must run first in each test, since it fills the
 * pointers to the window and the click counter. After that the tests alternate Open or Close with
 * stretches of simulated time, and read the window's flags, its animator state and what the
 * pointer hits. The timings place each check before, during or after the animations.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/TestPlayer.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiWindow.h"

using namespace engine;
using namespace engine::ui;

namespace {

class Clicks : public Behaviour<Clicks> {
 public:
  int behind = 0;
  int inside = 0;
  void Behind() { ++behind; }
  void Inside() { ++inside; }
};

// Awaits a window's close, as the game's close routines do, and notes when it goes on.
class CloseWaiter : public Behaviour<CloseWaiter> {
 public:
  Ref<UiWindow> window;
  // Starts as true so that a false can come from nowhere but the routine, once it has gone on
  // after the close.
  bool windowShownWhenResumed = true;
  bool resumed = false;
  void Begin() { StartRoutine(CloseAndGoOn()); }

 private:
  Routine CloseAndGoOn() {
    // The routine sleeps on the handle Close returns and goes on when the closing has run its
    // course.
    co_await window->Close();
    resumed = true;
    windowShownWhenResumed = window->gameObject().activeSelf();
  }
};

// A button on the screen, and a window over it with a button of its own.
struct UiWindowTest : ::testing::Test {
  TestWorld test{TestWorldOptions::Flow()};
  TestPlayer player{test};
  Clicks* clicks = nullptr;
  UiWindow* window = nullptr;

  // Loading scene 0 runs the registered lambda, which creates the objects and sets clicks and
  // window. The look is captured by copy because the lambda is kept beyond the line that makes it;
  // the rest is captured by reference and lives in the fixture.
  void Build(const WindowLook& look = WindowLook()) {
    test.world().RegisterScene(0, "Windows", [&, look](Scene&) {
      Canvas& canvas = AddCanvas("Canvas");
      clicks = &NewObject("Controller").AddComponent<Clicks>();
      AddButton(canvas, "Behind", At(Anchor::Center, {0, 0}, {200, 100}), ButtonLook(), *clicks,
                &Clicks::Behind);
      // The panel is 300 high and centred 300 units off the middle, so its near edge is 150 away
      // while the button behind ends at 50. What covers that button is therefore the window's
      // blocker, not the panel.
      window = &AddWindow(canvas, "Window", At(Anchor::Center, {0, -300}, {1100, 300}), look);
      AddButton(*window->panel, "Inside", At(Anchor::Center, {0, 0}, {200, 100}), ButtonLook(), *clicks,
                &Clicks::Inside);
    });
    test.LoadScene(0);
    test.Frame();
  }
  SceneObject& Behind() { return test.Get("Canvas/Behind"); }
  SceneObject& Inside() { return test.Get("Canvas/Window/Panel/Inside"); }
  // The path of what the pointer hits where the button behind the window is.
  std::string HitAtBehind() const {
    std::string hit = player.DescribeHit(player.AimPoint(test.Get("Canvas/Behind")));
    // DescribeHit puts quotes in its text; without them the result compares as a plain path.
    std::erase(hit, '\'');
    return hit;
  }
};

TEST_F(UiWindowTest, AWindowIsBuiltHiddenAndOpensWithItsAnimation) {
  Build();
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_FALSE(window->isOpen());
  window->Open();
  EXPECT_TRUE(window->isOpen());
  EXPECT_EQ(window->animator->currentState(), "OpenWindow");
  test.Seconds(0.3);
  player.Click(Inside());
  EXPECT_EQ(clicks->inside, 1);
}

TEST_F(UiWindowTest, AnOpenModalWindowKeepsThePointerFromWhatIsBehindIt) {
  Build();
  // A click before opening shows that the button works, and accounts for the single click expected
  // at the end.
  player.Click(Behind());
  window->Open();
  test.Seconds(0.3);
  // The player refuses to click a target that something else covers, and reports it by throwing.
  EXPECT_THROW(player.Click(Behind()), std::runtime_error);
  EXPECT_EQ(HitAtBehind(), "Canvas/Window");
  EXPECT_EQ(clicks->behind, 1);
}

TEST_F(UiWindowTest, AWindowWithoutBlockerLeavesWhatIsAroundItUsable) {
  Build(WindowLook().Modeless());
  window->Open();
  test.Seconds(0.3);
  player.Click(Behind());
  EXPECT_EQ(clicks->behind, 1);
}

TEST_F(UiWindowTest, ClosingStopsTheContentAtOnceKeepsBlockingAndHidesAfterTheCloseState) {
  Build();
  window->Open();
  test.Seconds(0.3);
  window->Close();
  EXPECT_TRUE(window->isClosing());
  EXPECT_FALSE(window->group->interactable);
  EXPECT_FALSE(window->group->blocksRaycasts);
  EXPECT_FALSE(Inside().GetComponent<Button>()->IsInteractable());
  EXPECT_EQ(window->animator->currentState(), "CloseWindow");
  // While it closes, neither its own buttons nor what lies behind it take the pointer.
  EXPECT_THROW(player.MoveTo(Inside()), std::runtime_error);
  EXPECT_EQ(HitAtBehind(), "Canvas/Window");
  EXPECT_TRUE(window->gameObject().activeSelf());
  // The close state has ended by 0.25 s, which hides the window and frees the button behind it.
  test.Seconds(0.25);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_FALSE(window->isClosing());
  player.Click(Behind());
  EXPECT_EQ(clicks->behind, 1);
  EXPECT_EQ(clicks->inside, 0);
}

TEST_F(UiWindowTest, ASecondCloseWhileClosingStartsNothingMore) {
  Build();
  window->Open();
  test.Seconds(0.3);
  const RoutineHandle first = window->Close();
  test.Seconds(0.15);
  const RoutineHandle second = window->Close();
  // Both handles lead to the same running routine, so the second call joined the first close.
  EXPECT_EQ(first.Lock(), second.Lock());
  EXPECT_GT(window->animator->stateTime(), 0.1f);  // the close state was not started again
  // 0.26 s after the first Close but 0.11 s after the second: a restarted close would still be
  // showing the window.
  test.Seconds(0.11);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_FALSE(window->Close());  // a hidden window has nothing to close
}

TEST_F(UiWindowTest, ARoutineAwaitingTheCloseGoesOnOnceTheWindowIsHidden) {
  Build();
  auto& waiter = NewObject("Waiter").AddComponent<CloseWaiter>();
  waiter.window = window;
  window->Open();
  test.Seconds(0.3);
  waiter.Begin();
  // At 0.2 s the close is still running; by 0.3 s it is over, so the waiter must go on between the
  // two checks.
  test.Seconds(0.2);
  EXPECT_FALSE(waiter.resumed);
  test.Seconds(0.1);
  EXPECT_TRUE(waiter.resumed);
  EXPECT_FALSE(waiter.windowShownWhenResumed);
}

TEST_F(UiWindowTest, OpeningAClosingWindowTakesItBack) {
  Build();
  window->Open();
  test.Seconds(0.3);
  window->Close();
  // Short enough that the window is still closing when Open is called again.
  test.Seconds(0.1);
  window->Open();
  EXPECT_TRUE(window->isOpen());
  EXPECT_TRUE(window->group->interactable);
  EXPECT_EQ(window->animator->currentState(), "OpenWindow");
  // Outlasts the close that was under way; had its routine survived the reopening, it would have
  // hidden the window by now.
  test.Seconds(0.5);
  EXPECT_TRUE(window->gameObject().activeSelf());
  player.Click(Inside());
  EXPECT_EQ(clicks->inside, 1);
}

}  // namespace
