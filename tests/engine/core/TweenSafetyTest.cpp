/*
 * Checks which tweens a call reaches and what ends them when targets are destroyed, replaced at
 * the same address, shared or null. Tests start tweens, advance a headless world and compare
 * values, callback counts and the number of active tweens. A tween can be ended through its
 * handle, through its target, through KillAllOf or by a later punch of the same property on the
 * same target. The first three act at once, while a punch completes its predecessor when it
 * begins, in a tween step.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <new>

#include "engine/backend/headless/TestWorld.h"
#include "engine/tween/TweenRunner.h"

using namespace engine;

namespace {

// A tweenable object whose storage the test owns, so a new one can be made exactly where a destroyed one was.
struct Slot : Object {
  float value = 0;
};

struct SlotStorage {
  // A byte array has no alignment of its own to suit a Slot, so alignas is needed before an object
  // may be constructed in it.
  alignas(Slot) std::byte bytes[sizeof(Slot)];
  // The bytes belong to this struct, so the caller ends the object with an explicit destructor
  // call and must not delete it.
  Slot* Make() { return new (bytes) Slot; }
};

struct Counter : Behaviour<Counter> {
  float value = 0;
};

struct TweenSafetyTest : ::testing::Test {
  TestWorld test;
  SceneObject* object = nullptr;
  void SetUp() override {
    test.world().RegisterScene(0, "T", [&](Scene&) { object = &NewObject("Target"); });
    test.LoadScene(0);
  }
  Transform& transform() { return object->transform(); }
  // Lasts 0.2 s, which is 12 frames at 60 frames a second. The tests below choose their frame
  // counts around that.
  void Punch() { Tweens::PunchScale(transform(), {0.35f, 0.35f, 0.35f}, 0.2f, 2, 1); }
};

TEST_F(TweenSafetyTest, CallsByTargetNeverReachADestroyedObjectsTweensThroughANewObjectAtItsAddress) {
  SlotStorage storage;
  Slot* destroyed = storage.Make();
  Tweens::FieldTo(destroyed, destroyed->value, 10.0f, 1);
  test.Frames(3);
  destroyed->~Slot();  // the runner has not seen it go yet: that happens at its next step

  Slot* fresh = storage.Make();
  // The rest of the test depends on this: at a different address, the zero counts below would
  // prove nothing about telling the two objects apart.
  ASSERT_EQ(static_cast<Object*>(fresh), static_cast<Object*>(destroyed));
  EXPECT_EQ(Tweens::Complete(fresh), 0);
  EXPECT_EQ(Tweens::Kill(fresh), 0);
  EXPECT_EQ(fresh->value, 0);

  // The new object's own tweens are its own.
  Tweens::FieldTo(fresh, fresh->value, 5.0f, 1);
  EXPECT_EQ(Tweens::Complete(fresh), 1);
  EXPECT_EQ(fresh->value, 5);
  test.Frame();
  // SlotStorage does not destroy what was built in it, so the object has to be ended here, before
  // the bytes go out of scope.
  fresh->~Slot();
}

TEST_F(TweenSafetyTest, CompletingByHandleAfterTheTargetIsDestroyedWritesNothingAndCallsNothing) {
  SlotStorage storage;
  Slot* destroyed = storage.Make();
  bool called = false;
  TweenHandle handle =
      Tweens::FieldTo(destroyed, destroyed->value, 10.0f, 1).OnComplete([&] { called = true; });
  destroyed->~Slot();
  Slot* fresh = storage.Make();
  // The handle still names the old tween, whose target address now holds the new object. A write
  // by address would put 10 into fresh->value.
  handle.Complete();
  EXPECT_EQ(fresh->value, 0);
  EXPECT_FALSE(called);
  fresh->~Slot();
}

TEST_F(TweenSafetyTest, APunchDuringAnotherPunchOfTheSamePropertyCompletesItAndTheValueReturnsToRest) {
  transform().localScale = {1, 1, 1};
  bool firstDone = false;
  Tweens::PunchScale(transform(), {0.35f, 0.35f, 0.35f}, 0.2f, 2, 1).OnComplete([&] { firstDone = true; });
  Tweens::DelayedCall(object, 1, [] {});  // other tweens of the object are left alone
  test.Frames(2);                         // 0.033 s: the first punch is mid-swing
  // Makes sure the swing is under way. At rest, the second punch would have nothing to correct.
  ASSERT_NE(transform().localScale.x, 1);
  Punch();
  // The first punch, the delayed call and the second punch. The first is not completed by the call
  // itself, but when the second begins.
  EXPECT_EQ(test.world().tweens().ActiveCount(), 3u);

  // The second begins at the next tween step, from the rest value.
  test.Frame();
  EXPECT_TRUE(firstDone);
  // The first punch is gone. The second and the delayed call remain, as only 3 frames of the
  // call's 1 s have passed.
  EXPECT_EQ(test.world().tweens().ActiveCount(), 2u);
  test.Seconds(0.5);
  EXPECT_EQ(transform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(TweenSafetyTest, PunchesOfAnotherPropertyOrAnotherTargetRunOn) {
  SceneObject& other = NewObject("Other");
  Vector3 offset{};
  auto punchOffset = [&] {
    Tweens::CurrentRunner().Punch(
        object, "offset", [&] { return offset; }, [&](const Vector3& v) { offset = v; }, {1, 0, 0}, 0.2f, 2,
        1);
  };
  Punch();
  punchOffset();
  Tweens::PunchScale(other.transform(), {0.35f, 0.35f, 0.35f}, 0.2f, 2, 1);
  test.Frames(2);
  EXPECT_EQ(test.world().tweens().ActiveCount(), 3u);

  punchOffset();  // replaces only the offset punch of the same object
  test.Frame();
  // Still three: the new offset punch took the place of the old one, and both scale punches ran
  // on.
  EXPECT_EQ(test.world().tweens().ActiveCount(), 3u);
  test.Seconds(0.5);
  EXPECT_EQ(offset, (Vector3{}));
  EXPECT_EQ(other.transform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(TweenSafetyTest, ADelayedPunchCompletesTheOneRunningWhenItBegins) {
  transform().localScale = {1, 1, 1};
  Punch();
  Tweens::PunchScale(transform(), {0.35f, 0.35f, 0.35f}, 0.2f, 2, 1).SetDelay(0.1f);
  // 3 frames are 0.05 s, inside the 0.1 s delay. The second punch begins at 0.1 s, when the first
  // still has half of its 0.2 s to run.
  test.Frames(3);
  EXPECT_EQ(test.world().tweens().ActiveCount(), 2u);  // both still under way before the second begins
  test.Seconds(0.5);
  EXPECT_EQ(transform().localScale, (Vector3{1, 1, 1}));
}

TEST_F(TweenSafetyTest, KillAllOfStopsTheObjectItsTransformAndItsComponentsButNotItsChildren) {
  auto& counter = object->AddComponent<Counter>();
  SceneObject& child = NewObject("Child", &transform());
  int callbacks = 0;
  Tweens::LocalMove(transform(), {10, 0, 0}, 1);
  Tweens::FieldTo(&counter, counter.value, 3.0f, 1);
  Tweens::DelayedCall(object, 0.5f, [&] { ++callbacks; });
  Tweens::LocalMove(child.transform(), {5, 0, 0}, 1);
  // 0.1 s in, every tween is still running, the shortest being the call due at 0.5 s.
  test.Frames(6);

  // Counts the move on the transform, the field on the component and the call on the object. The
  // child's move is not among them.
  EXPECT_EQ(Tweens::KillAllOf(*object), 3);
  const Vector3 stopped = transform().localPosition;
  const float counted = counter.value;
  // Together with the first 0.1 s this passes the 1 s durations, so the child arrives at 5 and a
  // surviving tween would have changed something.
  test.Seconds(1.2);
  EXPECT_EQ(transform().localPosition, stopped);
  EXPECT_EQ(counter.value, counted);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(child.transform().localPosition, (Vector3{5, 0, 0}));
}

TEST_F(TweenSafetyTest, KillAndCompleteAreTwoCallsOnTheHandleToo) {
  int calls = 0;
  TweenHandle killed = Tweens::LocalMove(transform(), {10, 0, 0}, 1).OnComplete([&] { ++calls; });
  test.Frames(3);
  killed.Kill();
  EXPECT_FALSE(killed.IsActive());
  EXPECT_FALSE(killed.IsComplete());

  TweenHandle completed = Tweens::Scale(transform(), {2, 2, 2}, 1).OnComplete([&] { ++calls; });
  completed.Complete();
  EXPECT_TRUE(completed.IsComplete());
  EXPECT_EQ(transform().localScale, (Vector3{2, 2, 2}));
  EXPECT_EQ(calls, 1);
  completed.Complete();
  // More than the 60 frames the scale tween would have lasted, so a second callback at its natural
  // end would be counted.
  test.Frames(70);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenSafetyTest, ANullTargetMatchesNothing) {
  bool called = false;
  Tweens::DelayedCall(nullptr, 0.1f, [&] { called = true; });
  // Null does not stand for tweens without a target: the delayed call above is neither killed nor
  // completed, and fires when its time comes.
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
  EXPECT_EQ(Tweens::Complete(nullptr), 0);
  test.Seconds(0.2);
  EXPECT_TRUE(called);
}

}  // namespace
