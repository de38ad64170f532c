/*
 * Checks the easing and punch curves as plain functions, then how tweens built on them start,
 * progress and end. The fixture loads one scene with one object, and the tests move its transform
 * or a local value while a headless world advances. A second is 60 frames, so durations translate
 * into frame counts: 0.5 s is 30 frames. Tests that stop midway mostly use a linear ease, which
 * makes the expected value a simple fraction of the distance.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;

namespace {

struct TweenTest : ::testing::Test {
  TestWorld test;
  SceneObject* object = nullptr;
  void SetUp() override {
    test.world().RegisterScene(0, "T", [&](Scene&) { object = &NewObject("Target"); });
    test.LoadScene(0);
  }
  Transform& transform() { return object->transform(); }
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number from 0 up to InOutBounce, so an ease declared after that one needs a
  // new upper bound here.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1);
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
  // OutQuad is 1 - (1 - t)^2, so 0.5 gives 0.75, and InQuad is t^2, which gives 0.25.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, MoveReachesTheEndExactlyAndCallsBackOnce) {
  int calls = 0;
  Tweens::LocalMove(transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  // 15 frames are 0.25 s, half of the duration, so a linear move to 10 stands at 5.
  test.Frames(15);
  EXPECT_NEAR(transform().localPosition.x, 5, 0.01);
  test.Frames(15);
  // Compared without a tolerance, as the last step has to land on the end value itself and not on
  // a sum of small steps.
  EXPECT_EQ(transform().localPosition, (Vector3{10, 0, 0}));
  EXPECT_EQ(calls, 1);
  test.Frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsTakenWhenTheTweenBegins) {
  Tweens::LocalMove(transform(), {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  test.Frames(10);
  transform().localPosition = {4, 0, 0};  // moved while the tween waits
  // With the first 10 this makes 30 frames, the whole 0.5 s delay, so the tween is just about to
  // leave 4.
  test.Frames(20);
  EXPECT_NEAR(transform().localPosition.x, 4, 0.01);
  // Another 0.25 s is half of the move from the new start: 4 + (10 - 4) * 0.5 = 7. A start value
  // taken at creation would give 5.
  test.Frames(15);
  EXPECT_NEAR(transform().localPosition.x, 7, 0.01);
}

TEST_F(TweenTest, DurationZeroAppliesAtOnceAndCallsBackOnTheNextTweenStep) {
  bool called = false;
  Tweens::Scale(transform(), {2, 2, 2}, 0).OnComplete([&] { called = true; });
  // The value is there before a frame has run, while the callback waits for a tween step. Code
  // after the call can therefore still attach OnComplete in time.
  EXPECT_EQ(transform().localScale, (Vector3{2, 2, 2}));
  EXPECT_FALSE(called);
  test.Frame();
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, PunchScaleSwingsAndEndsExactlyOnTheStartValue) {
  transform().localScale = {1, 1, 1};
  Tweens::PunchScale(transform(), {0.35f, 0.35f, 0.35f}, 0.2f, 2, 1);
  float largest = 1;
  // 11 frames are about 0.18 s of the 0.2 s punch, so the peak is sampled while it swings. The 2
  // frames after the loop carry it past its end.
  for (int i = 0; i < 11; ++i) {
    test.Frame();
    largest = std::max(largest, transform().localScale.x);
  }
  EXPECT_GT(largest, 1.1f);
  test.Frames(2);
  EXPECT_EQ(transform().localScale, (Vector3{1, 1, 1}));
}

TEST(PunchCurveTest, IsZeroAtBothEndsAndElasticityShapesTheBackSwing) {
  EXPECT_EQ(PunchCurve(0, 10, 1), 0);
  EXPECT_EQ(PunchCurve(1, 10, 1), 0);
  // With vibrato 1 there are two half swings: out, then back.
  EXPECT_LT(PunchCurve(0.75f, 1, 1), 0);
  // 0.75 is the middle of the second half swing. Elasticity 1 makes the curve negative there, and
  // elasticity 0 flattens the back swing to zero.
  EXPECT_EQ(PunchCurve(0.75f, 1, 0), 0);
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  int calls = 0;
  Tweens::LocalMove(transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  test.Frames(30);
  // The move is registered under the transform, so that is the target to pass here. The result is
  // the number of tweens ended.
  EXPECT_EQ(Tweens::Kill(&transform()), 1);
  const float stopped = transform().localPosition.x;
  test.Frames(60);
  EXPECT_EQ(transform().localPosition.x, stopped);
  EXPECT_EQ(calls, 0);

  Tweens::LocalMove(transform(), {20, 0, 0}, 1).OnComplete([&] { ++calls; });
  // Unlike a tween of zero duration, this writes the end value and runs the callback before it
  // returns.
  EXPECT_EQ(Tweens::Complete(&transform()), 1);
  EXPECT_EQ(transform().localPosition.x, 20);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
  int calls = 0;
  Tweens::LocalMove(transform(), {10, 0, 0}, 0.5f).OnComplete([&] { ++calls; });
  Destroy(*object);
  test.Seconds(1);
  EXPECT_EQ(calls, 0);
  // The tween is removed as well as silenced, so it does not stay behind in the runner.
  EXPECT_EQ(test.world().tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, OverlappingTweensOnOnePropertyRunInCreationOrder) {
  Tweens::LocalMove(transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
  Tweens::LocalMove(transform(), {-10, 0, 0}, 1).SetEase(Ease::Linear);
  test.Frames(30);
  EXPECT_LT(transform().localPosition.x, 0);  // the newer tween writes last
  test.Frames(30);
  // Both moves end at frame 60. The older one writes 10 and the newer one then overwrites it with
  // -10.
  EXPECT_EQ(transform().localPosition.x, -10);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroUnlessUnscaled) {
  Tweens::LocalMove(transform(), {10, 0, 0}, 0.5f);
  float value = 0;
  Tweens::Float(
      object, [&] { return value; }, [&](const float& v) { value = v; }, 1, 0.5f)
      .SetUpdate(true);
  Time::SetTimeScale(0);
  // Twice the 0.5 s duration, so the unscaled tween finishes while the scaled one has not moved at
  // all.
  test.Seconds(1);
  EXPECT_EQ(transform().localPosition.x, 0);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, DelayedCallFiresAfterItsTime) {
  bool called = false;
  Tweens::DelayedCall(object, 0.25f, [&] { called = true; });
  // 0.25 s is 15 frames, so the call must still be waiting after 14.
  test.Frames(14);
  EXPECT_FALSE(called);
  test.Frames(1);
  EXPECT_TRUE(called);
}

}  // namespace
