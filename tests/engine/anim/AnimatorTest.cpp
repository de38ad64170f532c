/*
 * Checks the Animator in a headless world whose frames last 1/60 s, so a state's length turns into
 * a frame count: 0.25 s is 15 frames. The fixture puts an animator with an opening and a closing
 * state on one window; the tests play states, step frames and read scale, position and group alpha
 * back from the objects. Together they pin down when values are written, what holds the clock, how
 * rest values combine with a state's keys and when transitions fire.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralStates.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/render/GroupAlpha.h"

using namespace engine;

namespace {

struct AnimatorTest : ::testing::Test {
  TestWorld test;
  // Members are built in the order they are declared, so the world must stay above the objects
  // made in it.
  SceneObject& window = NewObject("Window");
  Animator& animator = window.AddComponent<Animator>();

  void SetUp() override {
    animator.AddState(ProceduralStates::OpenWindow());
    animator.AddState(ProceduralStates::CloseWindow());
  }
  Vector3 scale() const { return window.transform().localScale; }
  float alpha() const { return GroupAlpha::Of(window); }
};

TEST(ProceduralStatesTest, TheGamesStatesHaveTheirNamesAndLengths) {
  struct Case {
    AnimatorState state;
    const char* name;
    float length;
  };
  // The game plays these states by name, so a changed name or length here is a change in
  // behaviour.
  const Case cases[] = {
      {ProceduralStates::OpenWindow(), "OpenWindow", 0.25f},
      {ProceduralStates::CloseWindow(), "CloseWindow", 0.25f},
      {ProceduralStates::ShowUI(), "ShowUI", 1.0f},
      {ProceduralStates::StartPlayRound(), "StartPlayRound", 0.5f},
      {ProceduralStates::EndPlayRound(), "EndPlayRound", 0.5f},
      {ProceduralStates::RerollDices(), "RerollDices", 0.5f},
      {ProceduralStates::ChestAppear(), "Appear", 0.6f},
      {ProceduralStates::ChestOpen(), "Open", 0.5f},
      {ProceduralStates::Still(), "Idle", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.state.name, c.name);
    EXPECT_FLOAT_EQ(c.state.length, c.length);
    EXPECT_FALSE(c.state.loop);
  }
}

TEST_F(AnimatorTest, AStateRunsItsLengthThenHoldsItsLastValues) {
  EXPECT_FLOAT_EQ(animator.StateLength("CloseWindow"), 0.25f);
  // An unknown state has length 0, so a caller waiting for its end does not wait at all.
  EXPECT_FLOAT_EQ(animator.StateLength("Missing"), 0);
  EXPECT_TRUE(animator.Play("OpenWindow"));
  EXPECT_EQ(animator.currentState(), "OpenWindow");
  EXPECT_EQ(scale(), (Vector3{0, 0, 1}));  // the first values apply at once
  EXPECT_FLOAT_EQ(alpha(), 0);

  test.Frames(7);
  // 7 of the state's 15 frames have passed.
  EXPECT_NEAR(animator.normalizedTime(), 7 / 15.0f, 1e-4);
  EXPECT_GT(scale().x, 0);
  EXPECT_FALSE(animator.IsFinished());

  test.Frames(8);
  EXPECT_TRUE(animator.IsFinished());
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 1);
  EXPECT_EQ(scale(), (Vector3{1, 1, 1}));
  EXPECT_FLOAT_EQ(alpha(), 1);

  // Once a state has ended the animator writes nothing: a tween or the game may move the object.
  window.transform().localScale = {2, 2, 2};
  // Three more frames would bring the scale back to 1 if the ended state were still being applied.
  test.Frames(3);
  EXPECT_EQ(scale(), (Vector3{2, 2, 2}));
}

TEST_F(AnimatorTest, ClosingShrinksToNothingAndPlayRestartsAPlayingState) {
  animator.Play("CloseWindow");
  test.Frames(15);
  EXPECT_EQ(scale(), (Vector3{0, 0, 1}));
  EXPECT_FLOAT_EQ(alpha(), 0);

  animator.Play("OpenWindow");
  // At 10 of 15 frames the state is still playing, so the second Play has to rewind it rather than
  // be ignored.
  test.Frames(10);
  EXPECT_TRUE(animator.Play("OpenWindow"));
  EXPECT_FLOAT_EQ(animator.stateTime(), 0);
  EXPECT_EQ(scale(), (Vector3{0, 0, 1}));
}

TEST_F(AnimatorTest, PlayOnAnInactiveObjectDoesNothing) {
  animator.Play("OpenWindow");
  // Let the opening finish first, so that the scale of 1 below is a settled value that a wrongly
  // accepted CloseWindow would change.
  test.Frames(15);
  window.SetActive(false);

  EXPECT_FALSE(animator.Play("CloseWindow"));
  EXPECT_EQ(animator.currentState(), "OpenWindow");
  EXPECT_EQ(scale(), (Vector3{1, 1, 1}));
  test.Frames(20);
  EXPECT_EQ(scale(), (Vector3{1, 1, 1}));

  // The same for a disabled animator on an active object.
  window.SetActive(true);
  animator.SetEnabled(false);
  EXPECT_FALSE(animator.Play("CloseWindow"));
  EXPECT_EQ(scale(), (Vector3{1, 1, 1}));
}

TEST_F(AnimatorTest, AnInactiveObjectsAnimatorDoesNotAdvance) {
  animator.Play("OpenWindow");
  test.Frames(5);
  window.SetActive(false);
  // Twice the state's length: had the clock run on while hidden, the time would be past 5 frames.
  test.Frames(30);
  EXPECT_NEAR(animator.stateTime(), 5 / 60.0f, 1e-5);
}

TEST_F(AnimatorTest, ShowingTheObjectAgainPutsItAtRestInItsDefaultState) {
  animator.Play("CloseWindow");
  test.Frames(15);
  window.SetActive(false);
  window.SetActive(true);  // shown again without an opening: it must not stay shrunk to nothing
  // Going inactive drops the played state, and with no default state the window shows its rest
  // values.
  EXPECT_EQ(animator.currentState(), "");
  EXPECT_EQ(scale(), (Vector3{1, 1, 1}));
  EXPECT_FLOAT_EQ(alpha(), 1);

  animator.defaultState = "OpenWindow";
  window.SetActive(false);
  window.SetActive(true);
  EXPECT_EQ(animator.currentState(), "OpenWindow");
  // With a default state, showing the object starts that state, and its first values apply without
  // waiting for a frame.
  EXPECT_EQ(scale(), (Vector3{0, 0, 1}));
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
  animator.Play("OpenWindow");
  // The failed Play leaves the current state in place instead of stopping it.
  EXPECT_FALSE(animator.Play("Opne"));
  EXPECT_TRUE(Log::Contains("has no state 'Opne'"));
  EXPECT_EQ(animator.currentState(), "OpenWindow");
}

TEST_F(AnimatorTest, RestValuesAreTheObjectsOwnAndUndrivenValuesGoBackToRest) {
  window.transform().localScale = {2, 2, 1};
  animator.AddState(ProceduralStates::ShowUI(1, {0, -60, 0}));
  // Scale and position are set after the states were added, so rest values taken in AddState would
  // be out of date here.
  window.transform().localPosition = {100, 50, 0};

  animator.Play("OpenWindow");
  test.Frames(15);
  // The state's scale is a factor on the rest scale: its final 1 gives back 2, not 1.
  EXPECT_EQ(scale(), (Vector3{2, 2, 1}));

  animator.Play("ShowUI");
  // The position key is an offset from rest: 50 - 60 = -10 at the start, back to 50 after 60
  // frames.
  EXPECT_EQ(window.transform().localPosition, (Vector3{100, -10, 0}));
  EXPECT_EQ(scale(), (Vector3{2, 2, 1}));  // not driven by ShowUI: back at rest
  test.Frames(60);
  EXPECT_EQ(window.transform().localPosition, (Vector3{100, 50, 0}));
}

TEST_F(AnimatorTest, AChildNamedByPathMoves) {
  SceneObject& hand = NewObject("Hand", &window.transform());
  hand.transform().localPosition = {0, 10, 0};
  // The path names the child to move, looked up from the animator's object.
  animator.AddState(ProceduralStates::StartPlayRound("Hand", {0, -200, 0}));
  animator.AddState(ProceduralStates::EndPlayRound("Hand", {0, -200, 0}));

  animator.Play("StartPlayRound");
  test.Frames(30);
  // 10 - 200 = -190, reached after 0.5 s, which is 30 frames. The window itself must not move.
  EXPECT_EQ(hand.transform().localPosition, (Vector3{0, -190, 0}));
  EXPECT_FLOAT_EQ(GroupAlpha::Of(hand), 0.6f);
  EXPECT_EQ(window.transform().localPosition, (Vector3{}));

  animator.Play("EndPlayRound");
  test.Frames(30);
  EXPECT_EQ(hand.transform().localPosition, (Vector3{0, 10, 0}));
  EXPECT_FLOAT_EQ(GroupAlpha::Of(hand), 1);
}

TEST_F(AnimatorTest, BoolParametersAndEndsDriveTransitions) {
  animator.AddState(ProceduralStates::Still("Idle"));
  // The empty first name ties this transition to no single state; below it fires from Idle as soon
  // as the parameter is on.
  animator.AddTransition({"", "CloseWindow", "delete", true, false});
  // This one has no parameter and waits for the end of OpenWindow, so it fires on frame 15 and not
  // on frame 14.
  animator.AddTransition({"OpenWindow", "Idle", "", true, true});

  animator.Play("OpenWindow");
  test.Frames(14);
  EXPECT_EQ(animator.currentState(), "OpenWindow");
  test.Frame();
  EXPECT_EQ(animator.currentState(), "Idle");

  EXPECT_FALSE(animator.GetBool("delete"));
  animator.SetBool("delete", true);
  test.Frame();
  EXPECT_EQ(animator.currentState(), "CloseWindow");
  // A transition into the state already playing would reset its time to 0 each frame and the
  // closing would never get anywhere.
  test.Frame();
  EXPECT_EQ(animator.currentState(), "CloseWindow");  // not re-entered while the parameter stays on
  EXPECT_GT(animator.stateTime(), 0);
}

TEST_F(AnimatorTest, ALoopingStateRepeatsAndSpeedAndTimeScaleCount) {
  AnimatorState pulse{
      "Pulse", 0.5f, {{{"", ClipChannel::Scale, {{0, {1, 1, 1}}, {0.5f, {2, 2, 1}}, {1, {1, 1, 1}}}}}}, true};
  animator.AddState(pulse);
  animator.Play("Pulse");
  test.Frames(45);
  EXPECT_FALSE(animator.IsFinished());
  // The normalized time keeps counting across rounds: 45 frames are 0.75 s, or 1.5 lengths. Half
  // way through the second round the middle key applies, so the scale is 2.
  EXPECT_NEAR(animator.normalizedTime(), 1.5f, 1e-4);
  EXPECT_NEAR(scale().x, 2, 1e-3);

  // A time scale of 0 holds the animator until it is switched to unscaled time.
  Time::SetTimeScale(0);
  test.Frames(10);
  EXPECT_NEAR(animator.normalizedTime(), 1.5f, 1e-4);
  animator.useUnscaledTime = true;
  animator.speed = 2;
  test.Frames(15);
  // 15 frames are 0.25 s, doubled by speed to 0.5 s: one more length on top of 1.5.
  EXPECT_NEAR(animator.normalizedTime(), 2.5f, 1e-4);
}

TEST_F(AnimatorTest, ACopyHasTheStatesButNotThePlayingOne) {
  animator.Play("OpenWindow");
  test.Frames(3);
  // Copied in the middle of the opening, so a playing state would show up in the copy if it were
  // carried over.
  SceneObject& copy = Instantiate(window);
  auto* copied = copy.GetComponent<Animator>();
  ASSERT_TRUE(copied);
  EXPECT_TRUE(copied->HasState("CloseWindow"));
  EXPECT_EQ(copied->currentState(), "");
}

}  // namespace
