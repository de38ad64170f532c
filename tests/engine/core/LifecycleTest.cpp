/*
 * Pins down when a component's hooks run as objects are created, shown, hidden and destroyed and
 * as scenes change. A recorder component writes each hook under its label into a journal, and the
 * tests compare the whole list, so a missing, extra or misplaced call fails. Scenes are registered
 * as builder functions and then loaded; waking comes after the builder, Start and Update come with
 * frames. Tests often clear the journal after loading to look at later calls alone.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

struct LifecycleTest : ::testing::Test {
  Journal journal;  // outlives the world, whose teardown still reports
  TestWorld test;

  // Label and journal go in through the constructor, because a component added to a live object
  // runs Awake before AddComponent returns. Disabling comes after that, so it prevents OnEnable
  // just for objects still being built by a scene.
  Recorder& AddRecorder(SceneObject& object, std::string label, bool enabled = true) {
    auto& recorder = object.AddComponent<Recorder>(&journal, std::move(label));
    recorder.SetEnabled(enabled);
    return recorder;
  }

  // Registers the builder as scene 0 and loads it. On return the objects have woken, but no frame
  // has run, so Start is still to come.
  void BuildScene(std::function<void(Scene&)> builder) {
    test.world().RegisterScene(0, "Test", std::move(builder));
    test.LoadScene(0);
  }
};

TEST_F(LifecycleTest, HooksRunInOrderForAnObjectMadeByTheSceneBuilder) {
  BuildScene([&](Scene&) { AddRecorder(NewObject("A"), "a"); });
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  // Start comes once, in the first frame and ahead of that frame's Update; the second frame adds
  // just an Update.
  test.Frames(2);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
}

// Uses no fixture, since each case needs a fresh world and journal.
TEST(LifecycleTableTest, TableOfActivationCases) {
  struct Case {
    const char* name;
    bool objectActive;
    bool componentEnabled;
    Journal afterLoad;
    Journal afterFrame;
  };
  const std::vector<Case> cases = {
      {"active and enabled", true, true, {"x:Awake", "x:OnEnable"}, {"x:Start", "x:Update"}},
      {"active, disabled: awakes but never starts", true, false, {"x:Awake"}, {}},
      {"inactive: awakes, enables only when activated", false, true, {"x:Awake"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the world so that it is destroyed after it, as teardown still writes here.
    Journal log;
    TestWorld world;
    world.world().RegisterScene(0, "T", [&](Scene&) {
      auto& object = NewObject("X");
      auto& recorder = object.AddComponent<Recorder>();
      // Setting these fields after AddComponent works because hooks wait until the builder has
      // finished.
      recorder.label = "x";
      recorder.journal = &log;
      recorder.SetEnabled(c.componentEnabled);
      object.SetActive(c.objectActive);
    });
    world.LoadScene(0);
    EXPECT_EQ(log, c.afterLoad);
    log.clear();
    world.Frame();
    EXPECT_EQ(log, c.afterFrame);
  }
}

TEST_F(LifecycleTest, ActivatingLaterEnablesAndStartsOnTheNextFrame) {
  SceneObject* object = nullptr;
  BuildScene([&](Scene&) {
    object = &NewObject("A");
    AddRecorder(*object, "a");
    object->SetActive(false);
  });
  test.Frame();
  EXPECT_EQ(journal, (Journal{"a:Awake"}));  // set up at creation, hidden or not
  // OnEnable runs inside this call, while Start waits for the next frame.
  object->SetActive(true);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  test.Frame();
  EXPECT_EQ(journal.back(), "a:Update");
  // What follows toggles the object without a frame between, so both entries come directly from
  // the SetActive calls.
  journal.clear();
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnEnable"}));  // Awake and Start only once
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
  SceneObject* parent = nullptr;
  BuildScene([&](Scene&) {
    parent = &NewObject("P");
    AddRecorder(*parent, "p");
    AddRecorder(NewObject("C", &parent->transform()), "c");
  });
  journal.clear();
  parent->SetActive(false);
  // The parent reports before its child.
  EXPECT_EQ(journal, (Journal{"p:OnDisable", "c:OnDisable"}));
  EXPECT_FALSE(parent->GetChild(0)->activeInHierarchy());
  // The child's own flag stays on; it is inactive through its parent alone and would return with
  // it.
  EXPECT_TRUE(parent->GetChild(0)->activeSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
  Ref<Recorder> handle;
  SceneObject* object = nullptr;
  BuildScene([&](Scene&) {
    object = &NewObject("A");
    handle = &AddRecorder(*object, "a");
  });
  // Lets Start happen now, so that it doesn't appear among the entries checked below.
  test.Frame();
  journal.clear();
  Destroy(*object);
  EXPECT_TRUE(handle);  // still there until the frame ends
  test.Frame();
  EXPECT_FALSE(handle);
  // The object is marked but still takes part in the coming frame: it gets one more Update before
  // it is disabled and destroyed.
  EXPECT_EQ(journal, (Journal{"a:Update", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(test.Find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  SceneObject* object = nullptr;
  Ref<Recorder> first;
  BuildScene([&](Scene&) {
    object = &NewObject("A");
    first = &AddRecorder(*object, "a");
    AddRecorder(*object, "b");
  });
  Destroy(*first);
  // Components are removed at the end of the frame too, so the checks have to wait for it.
  test.Frame();
  EXPECT_FALSE(first);
  ASSERT_EQ(object->components().size(), 1u);
  // Both recorders have the same type, so finding "b" shows that the right one went.
  EXPECT_EQ(object->GetComponent<Recorder>()->label, "b");
}

TEST_F(LifecycleTest, AnExceptionInUpdateEndsThatStepOnly) {
  BuildScene([&](Scene&) {
    AddRecorder(NewObject("A"), "a").throwInUpdate = true;
    AddRecorder(NewObject("B"), "b");
  });
  journal.clear();
  test.Frames(2);
  // Both Starts come before either Update. The throwing component costs neither the other its turn
  // nor itself the second frame.
  EXPECT_EQ(journal, (Journal{"a:Start", "b:Start", "a:Update", "b:Update", "a:Update", "b:Update"}));
  EXPECT_TRUE(Log::Contains("exception in Update of 'A': boom"));
}

TEST_F(LifecycleTest, AComponentAddedToALiveObjectWakesAtOnce) {
  BuildScene([](Scene&) { NewObject("A"); });
  // No frame runs between adding and checking, so waking has to be immediate once the scene is
  // live.
  AddRecorder(test.Get("A"), "late");
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable"}));
}

TEST_F(LifecycleTest, SceneChangeDestroysEveryOldObject) {
  test.world().RegisterScene(0, "Menu", [&](Scene&) { AddRecorder(NewObject("Menu"), "menu"); });
  test.world().RegisterScene(1, "Run", [&](Scene&) { AddRecorder(NewObject("Run"), "run"); });
  test.LoadScene(0);
  journal.clear();
  // This is a request, not an immediate switch, so the old scene gets through one more step.
  SceneManager::LoadScene(1);
  EXPECT_NE(test.Find("Menu"), nullptr);  // applied after the current step
  test.Frame();
  EXPECT_EQ(test.Find("Menu"), nullptr);
  EXPECT_NE(test.Find("Run"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
  // The old scene finishes its frame and is torn down before the new one wakes. "run:Start" is
  // missing because it belongs to the next frame.
  EXPECT_EQ(journal, (Journal{"menu:Start", "menu:Update", "menu:OnDisable", "menu:OnDestroy", "run:Awake",
                              "run:OnEnable"}));
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenSwitches) {
  test.world().RegisterScene(0, "Menu", [](Scene&) { NewObject("Menu"); });
  test.world().RegisterScene(1, "Run", [](Scene&) { NewObject("Run"); });
  test.LoadScene(0);
  auto operation = SceneManager::LoadSceneAsync(1);
  // Starts below 0 so that a first reading of 0 passes the check that progress doesn't fall.
  float last = -1;
  int frames = 0;
  // The limit of 20 frames turns a load that never ends into a failed check instead of a hang.
  while (!operation->isDone && frames < 20) {
    EXPECT_GE(operation->progress, last);
    last = operation->progress;
    test.Frame();
    ++frames;
  }
  EXPECT_TRUE(operation->isDone);
  EXPECT_FLOAT_EQ(operation->progress, 1.0f);
  // More than one frame must pass, otherwise there would be no progress to show.
  EXPECT_GT(frames, 1);
  EXPECT_NE(test.Find("Run"), nullptr);
}

// A number without a registered scene must not tear down the running one: the refusal has to come
// before anything is destroyed.
TEST_F(LifecycleTest, LoadingAnUnknownSceneLogsAndKeepsTheCurrentOne) {
  BuildScene([](Scene&) { NewObject("Here"); });
  SceneManager::LoadScene(7);
  test.Frame();
  EXPECT_NE(test.Find("Here"), nullptr);
  EXPECT_TRUE(Log::Contains("scene 7 is not in the build"));
}

}  // namespace
