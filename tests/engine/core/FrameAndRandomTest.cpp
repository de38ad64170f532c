/*
 * Covers the timing and chance that the rest of the engine builds on: the order of steps within a
 * frame, the clock with its scale and stall limit, and the random source. The order test lets
 * hooks, a component, a routine and a tween write into one journal and compares it whole. The
 * random tests cover range limits, repeatable seeds and scripted draws that come before generated
 * ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

class FrameWatcher : public Behaviour<FrameWatcher> {
 public:
  // Borrowed, and needed before the first Update or routine step, which write to it without a
  // check.
  Journal* journal = nullptr;
  Routine Loop() {
    for (;;) {
      // Waiting comes before writing, so starting the routine leaves no entry; the first one
      // appears in the routine step of a frame.
      co_await NextFrame();
      journal->push_back("routine");
    }
  }

 protected:
  void Update() override { journal->push_back("update"); }
};

TEST(FrameOrderTest, OneFrameRunsItsStepsInOrder) {
  TestWorld test;
  Journal journal;
  test.world().RegisterScene(0, "T", [&](Scene&) {
    auto& watcher = NewObject("W").AddComponent<FrameWatcher>();
    watcher.journal = &journal;
  });
  test.LoadScene(0);
  auto& world = test.world();
  world.AddFrameHook(FramePhase::Input, [&] { journal.push_back("input"); });
  world.AddFrameHook(FramePhase::Pointer, [&] { journal.push_back("pointer"); });
  world.AddFrameHook(FramePhase::AfterUpdate, [&] { journal.push_back("late pointer"); });
  world.AddFrameHook(FramePhase::Animation, [&] { journal.push_back("animation"); });
  world.AddFrameHook(FramePhase::Draw, [&] { journal.push_back("draw"); });
  // A hook that throws must be logged without breaking the frame. The returned number is what
  // removes it again below.
  const int throwing = world.AddFrameHook(FramePhase::Draw, [] { throw std::runtime_error("hook failed"); });
  auto* watcher = test.Get("W").GetComponent<FrameWatcher>();
  watcher->StartRoutine(watcher->Loop());
  // A delay of 0 still doesn't run inside this call: the callback waits for the tween step of the
  // next frame.
  Tweens::DelayedCall(watcher, 0, [&] { journal.push_back("tween"); });
  test.Frame();
  EXPECT_EQ(journal,
            (Journal{"input", "pointer", "update", "late pointer", "routine", "tween", "animation", "draw"}));
  EXPECT_TRUE(Log::Contains("hook failed"));
  world.RemoveFrameHook(throwing);
}

TEST(TimeTest, CountsFramesScaledAndUnscaledTimeAndClampsStalls) {
  TestWorld test;
  test.Frames(60);
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_NEAR(Time::time(), 1.0, 1e-6);
  Time::SetTimeScale(0.5f);
  // 60 frames at half scale add 0.5 s of game time to the first second, but a full second of
  // unscaled time: 1.5 against 2.0.
  test.Frames(60);
  EXPECT_NEAR(Time::time(), 1.5, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-6);
  EXPECT_NEAR(Time::deltaTime(), 0.5 / 60, 1e-6);
  test.world().Frame(10.0);  // a stall counts as at most a third of a second
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 3.0, 1e-6);
}

TEST(RandomTest, IntegerRangeExcludesItsUpperBoundAndFloatRangeIncludesBoth) {
  Random::InitState(99);
  struct Span {
    int min, maxExclusive;
  };
  // The spans include negative bounds and a range with a single value: {-3, 2} allows -3 to 1, and
  // {7, 8} just 7.
  for (const Span span : {Span{1, 4}, Span{-3, 2}, Span{0, 2}, Span{7, 8}}) {
    // Every value of the range comes up, nothing outside it and never the upper bound.
    std::map<int, int> counts;
    // With at most five values per span, 2000 draws from the fixed seed are plenty for each to
    // turn up.
    for (int i = 0; i < 2000; ++i) ++counts[Random::Range(span.min, span.maxExclusive)];
    std::vector<int> seen;
    // A std::map iterates in ascending key order, so this list can be compared directly with the
    // counted-up one below.
    for (const auto& [value, count] : counts) seen.push_back(value);
    std::vector<int> expected;
    for (int value = span.min; value < span.maxExclusive; ++value) expected.push_back(value);
    EXPECT_EQ(seen, expected) << span.min << ".." << span.maxExclusive;
  }
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(0.5f, 1.0f);
    // ASSERT stops at the first bad draw, where EXPECT could report up to 2000 of them.
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.0f);
  }
  // A range without any value gives its lower bound instead of failing.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
  Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
  // Setting the seed again rewinds the sequence, so the ten draws must repeat one by one.
  Random::InitState(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
}

TEST(RandomTest, ScriptedDrawsComeFirstAndAreCheckedAgainstTheRange) {
  TestWorld test;
  Random::ScriptInts({2, 9});
  Random::ScriptFloats({0.25f});
  EXPECT_EQ(Random::Range(0, 5), 2);
  // The highest value allowed in [0, 5) is 4.
  EXPECT_EQ(Random::Range(0, 5), 4);  // 9 is out of range: clamped, with a warning
  EXPECT_TRUE(Log::Contains("outside [0, 5)"));
  EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
  // Zero left over shows that all three scripted values were used, the clamped one included.
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

}  // namespace
