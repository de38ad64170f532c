/*
 * Checks how coroutine routines on a component are started, resumed, awaited, stopped and
 * reported. The routine bodies write notes into a journal owned by the fixture, and the tests
 * advance a headless world by frames or seconds and compare the journal with the expected order.
 * The fixture loads one scene holding one runner. StartRoutine runs a body up to its first wait
 * before it returns, so some notes can be checked without a frame passing.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

class Runner : public Behaviour<Runner> {
 public:
  // Not owned. It must be set before a routine starts, because Note dereferences it without a
  // check.
  Journal* journal = nullptr;
  void Note(std::string what) { journal->push_back(std::move(what)); }

  Routine Steps(double wait) {
    Note("first");
    co_await Wait(wait);
    Note("second");
  }
  Routine Frames() {
    Note("f0");
    co_await NextFrame();
    Note("f1");
    co_await NextFrame();
    Note("f2");
  }
  Routine StopsEverything() {
    Note("before stop");
    // Stopping from inside does not cut the body off here. It runs on to the next co_await and is
    // not resumed after that, so the note below is written and "never" is not.
    StopAllRoutines();
    Note("after stop, same step");
    co_await NextFrame();
    Note("never");
  }
  Routine Throws() {
    Note("throwing");
    co_await NextFrame();
    throw std::runtime_error("routine broke");
  }
  Routine Inner() {
    Note("inner start");
    co_await Wait(0.1);
    Note("inner end");
  }
  Routine Outer() {
    Note("outer start");
    co_await Inner();
    Note("outer end");
  }
  Routine Immediate() {
    Note("immediate");
    co_return;
  }
  Routine AwaitsImmediate() {
    // The awaited routine ends without suspending, so this one carries on within the same
    // StartRoutine call, with no frame in between.
    co_await Immediate();
    Note("went straight on");
  }
  Routine Realtime(double seconds) {
    co_await WaitRealtime(seconds);
    Note("real");
  }
};

struct RoutineTest : ::testing::Test {
  Journal journal;  // outlives the world, whose teardown still reports
  TestWorld test;
  Runner* runner = nullptr;
  void SetUp() override {
    // The builder runs inside LoadScene, so runner is still null until the load below has
    // finished.
    test.world().RegisterScene(0, "T", [&](Scene&) {
      runner = &NewObject("R").AddComponent<Runner>();
      runner->journal = &journal;
    });
    test.LoadScene(0);
  }
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsFollowTheTable) {
  struct Case {
    double wait;
    int framesUntilResumed;  // at 60 frames a second
  };
  // The frame count is the wait times 60, for example 0.25 * 60 = 15. Zero and negative waits
  // still cost one frame, the same as NextFrame.
  for (Case c : {Case{0, 1}, Case{-1, 1}, Case{0.25, 15}, Case{0.5, 30}, Case{1.0, 60}}) {
    SCOPED_TRACE(c.wait);
    journal.clear();
    runner->StartRoutine(runner->Steps(c.wait));
    EXPECT_EQ(journal, (Journal{"first"}));  // the caller sees the first step done
    // Stops one frame short to pin the exact frame of the resume: for 0.25 s, 14 frames leave one
    // entry and the fifteenth adds the second. For a one-frame case this advances nothing.
    test.Frames(c.framesUntilResumed - 1);
    EXPECT_EQ(journal.size(), 1u);
    test.Frame();
    EXPECT_EQ(journal, (Journal{"first", "second"}));
  }
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  runner->StartRoutine(runner->Frames());
  test.Frame();
  EXPECT_EQ(journal, (Journal{"f0", "f1"}));
  test.Frame();
  EXPECT_EQ(journal, (Journal{"f0", "f1", "f2"}));
}

TEST_F(RoutineTest, StopAllFromInsideEndsTheRunningOneAtItsNextWait) {
  auto other = runner->StartRoutine(runner->Steps(0.1));
  auto self = runner->StartRoutine(runner->StopsEverything());
  // Both handles report the end as soon as StartRoutine returns, before a frame has run.
  EXPECT_FALSE(other.IsRunning());
  EXPECT_FALSE(self.IsRunning());
  // Far longer than the 0.1 s wait of the other routine, so "second" would have shown up had it
  // survived.
  test.Seconds(0.5);
  EXPECT_EQ(journal, (Journal{"first", "before stop", "after stop, same step"}));
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
  auto a = runner->StartRoutine(runner->Steps(0.1));
  auto b = runner->StartRoutine(runner->Frames());
  runner->StopRoutine(a);
  test.Seconds(0.5);
  EXPECT_EQ(journal, (Journal{"first", "f0", "f1", "f2"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectEndsItsRoutines) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "deactivate");
    journal.clear();
    auto& object = NewObject("Temp");
    auto& temp = object.AddComponent<Runner>();
    temp.journal = &journal;
    // The first step has already written "first" when the object is destroyed or deactivated, so
    // the cases below differ in how the wait is ended and not in what ran before it.
    auto handle = temp.StartRoutine(temp.Steps(0.1));
    if (destroy) {
      Destroy(object);
    } else {
      object.SetActive(false);
    }
    test.Seconds(0.5);
    EXPECT_EQ(journal, (Journal{"first"}));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(RoutineTest, ARoutineOnAnInactiveObjectDoesNotStart) {
  runner->gameObject().SetActive(false);
  auto handle = runner->StartRoutine(runner->Frames());
  // A refused start still returns a handle that can be queried. The body does not reach its first
  // note, and the refusal shows up in the log.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(Log::Contains("routine not started"));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineGoesOnWhenItEnds) {
  runner->StartRoutine(runner->Outer());
  EXPECT_EQ(journal, (Journal{"outer start", "inner start"}));
  // At 60 frames a second this is 6 frames, just enough for the inner wait. The outer note is
  // expected as well, so the outer routine goes on without an extra frame.
  test.Seconds(0.1);
  EXPECT_EQ(journal, (Journal{"outer start", "inner start", "inner end", "outer end"}));

  journal.clear();
  runner->StartRoutine(runner->AwaitsImmediate());
  EXPECT_EQ(journal, (Journal{"immediate", "went straight on"}));
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheInnerOne) {
  auto outer = runner->StartRoutine(runner->Outer());
  runner->StopRoutine(outer);
  test.Seconds(0.5);
  EXPECT_EQ(journal, (Journal{"outer start", "inner start"}));
}

TEST_F(RoutineTest, AwaitingAStartedHandle) {
  auto inner = runner->StartRoutine(runner->Steps(0.2));
  struct Waiter : Behaviour<Waiter> {
    Journal* journal;
    RoutineHandle target;
    Routine Watch() {
      // Waits on a routine that was started separately, in contrast to Outer, which awaits a
      // routine it creates itself.
      co_await target;
      journal->push_back("saw it end");
    }
  };
  auto& waiter = NewObject("W").AddComponent<Waiter>();
  waiter.journal = &journal;
  waiter.target = inner;
  waiter.StartRoutine(waiter.Watch());
  test.Seconds(0.2);
  // One spare frame lets the waiter resume even if it is stepped before it can see that its target
  // has ended.
  test.Frame();
  EXPECT_EQ(journal, (Journal{"first", "second", "saw it end"}));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  auto broken = runner->StartRoutine(runner->Throws());
  auto fine = runner->StartRoutine(runner->Frames());
  // The throw comes on the first frame and the healthy routine needs two, so three frames also
  // show that a broken routine does not hold up its neighbour.
  test.Frames(3);
  EXPECT_FALSE(broken.IsRunning());
  EXPECT_TRUE(Log::Contains("routine broke"));
  EXPECT_EQ(journal, (Journal{"throwing", "f0", "f1", "f2"}));
}

TEST_F(RoutineTest, ScaledWaitsStopWithTimeButRealtimeWaitsDoNot) {
  Time::SetTimeScale(0);
  runner->StartRoutine(runner->Steps(0.1));
  runner->StartRoutine(runner->Realtime(0.1));
  // With time scale 0 the scaled wait makes no progress over these 30 frames, while the real-time
  // wait of 0.1 s runs out.
  test.Seconds(0.5);
  EXPECT_EQ(journal, (Journal{"first", "real"}));
  Time::SetTimeScale(1);
  // The scaled wait still has its whole 0.1 s to go, so it needs that much time again once the
  // scale is back at 1.
  test.Seconds(0.1);
  EXPECT_EQ(journal, (Journal{"first", "real", "second"}));
}

}  // namespace
