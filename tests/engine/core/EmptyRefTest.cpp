/*
 * Checks what happens when an empty handle is dereferenced: it throws an error that names the
 * type, and the frame loop logs that error and carries on. One component fails in each update, and
 * a second one created after it shows that the rest of the frame still runs.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

using namespace engine;

namespace {

// Dereferences a handle that is empty, as a component whose scene forgot a field would.
struct Dereferencer : Behaviour<Dereferencer> {
  Ref<Transform> missing;
  int updates = 0;
  void Update() override {
    // Counted before the line that throws, so the counter shows that Update was entered even
    // though it never finishes.
    ++updates;
    missing->localPosition.x = 1;
  }
};

struct Steady : Behaviour<Steady> {
  int updates = 0;
  void Update() override { ++updates; }
};

TEST(EmptyRefTest, DereferencingAnEmptyHandleThrowsAnErrorNamingTheType) {
  TestWorld test;
  SceneObject& object = NewObject("Gone");
  Ref<SceneObject> never;
  Ref<Transform> destroyed = &object.transform();
  Destroy(object);
  // Destruction waits for the end of a frame; without this step the handle would still point to a
  // living transform.
  test.Frame();

  // get() is the quiet way to ask: it gives null, while -> and * throw.
  EXPECT_EQ(never.get(), nullptr);
  EXPECT_EQ(destroyed.get(), nullptr);
  EXPECT_THROW((void)never->name, EmptyRefError);
  EXPECT_THROW((void)*destroyed, EmptyRefError);
  try {
    (void)destroyed->localScale;
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("Ref<Transform>"), std::string::npos) << error.what();
  }
}

TEST(EmptyRefTest, AnUpdateDereferencingAnEmptyHandleIsLoggedAndTheFrameGoesOn) {
  TestWorld test;
  Dereferencer* broken = nullptr;
  Steady* after = nullptr;
  test.world().RegisterScene(0, "T", [&](Scene&) {
    broken = &NewObject("Broken").AddComponent<Dereferencer>();
    after = &NewObject("After").AddComponent<Steady>();
  });
  test.LoadScene(0);
  // Drops whatever loading logged, so the checks below see messages from the two frames alone.
  Log::Clear();

  test.Frames(2);
  // Two updates mean that the component isn't switched off after its first exception.
  EXPECT_EQ(broken->updates, 2);
  EXPECT_EQ(after->updates, 2);
  EXPECT_TRUE(Log::Contains("'Broken'")) << "the log names the object";
  EXPECT_TRUE(Log::Contains("empty Ref<Transform>"));
}

}  // namespace
