/*
 * Checks what a scene load leaves behind when its builder succeeds, throws or leaves references
 * unset. Each test registers a builder under a build index and loads it, directly or through a
 * frame, then looks at the error text, the active scene and the hooks that recorders wrote to the
 * journal. Builders run inside the load, so pointers they pass out through captures can be used
 * only after it. References are declared through the scene's wiring, which is checked before the
 * new components wake.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoadError.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// A component with the kinds of references a builder wires.
class Holder : public Behaviour<Holder> {
 public:
  Ref<SceneObject> target;
  std::vector<Ref<Recorder>> list;
  PrefabHandle prefab;
  // A plain number has no unset state of its own, so a test gives the wiring a condition for it
  // instead of a reference.
  int count = 0;
};

struct SceneLoadTest : ::testing::Test {
  // Declared before the world and so destroyed after it, because recorders can still write
  // OnDestroy while the world is torn down.
  Journal journal;
  TestWorld test;

  void Register(int index, std::function<void(Scene&)> builder) {
    // The name is derived from the index, so index 0 becomes "Scene0", the text the error message
    // is expected to quote.
    test.world().RegisterScene(index, "Scene" + std::to_string(index), std::move(builder));
  }
  // The message of the load's failure; fails the test when the load does not fail.
  std::string FailedLoad(int index) {
    // Catches just the load error. An exception of another type passes through and fails the
    // calling test by itself.
    try {
      test.LoadScene(index);
    } catch (const SceneLoadError& error) {
      EXPECT_EQ(error.buildIndex(), index);
      return error.what();
    }
    ADD_FAILURE() << "scene " << index << " loaded";
    // ADD_FAILURE records the failure without leaving the function, so the caller still needs a
    // string to go on with.
    return "";
  }
};

TEST_F(SceneLoadTest, ABuilderThatThrowsFailsTheLoadAndNothingOfItWakes) {
  Register(0, [&](Scene&) {
    // Created before the throw, so the test covers an object that already exists when the build
    // breaks off.
    NewObject("Built").AddComponent<Recorder>(&journal, "built");
    throw std::runtime_error("no enemies.json");
  });
  const std::string message = FailedLoad(0);
  EXPECT_NE(message.find("scene 0 (\"Scene0\") failed to load"), std::string::npos) << message;
  EXPECT_NE(message.find("no enemies.json"), std::string::npos) << message;
  EXPECT_TRUE(journal.empty());  // no Awake, and so no OnDestroy either
  EXPECT_TRUE(test.world().activeScene().roots().empty());
  // The active scene is now an empty one with index -1, not a half-built scene 0.
  EXPECT_EQ(test.world().activeScene().buildIndex(), -1);
  EXPECT_TRUE(Log::Contains("no enemies.json"));
}

TEST_F(SceneLoadTest, ALoadAskedForDuringAFrameFailsOutOfTheFrame) {
  Register(0, [&](Scene&) { NewObject("Menu").AddComponent<Recorder>(&journal, "menu"); });
  Register(1, [](Scene&) { throw std::runtime_error("broken run"); });
  test.LoadScene(0);
  test.Frame();
  // This merely asks for the load. The builder runs during the next frame, which is why the
  // exception comes out of Frame and not out of this call.
  SceneManager::LoadScene(1);
  EXPECT_THROW(test.Frame(), SceneLoadError);
  // The old scene is torn down even though its replacement cannot be built, so there is no falling
  // back to it.
  EXPECT_EQ(test.Find("Menu"), nullptr);
  EXPECT_EQ(journal.back(), "menu:OnDestroy");
  test.Frame();  // the world goes on with its empty scene
}

TEST_F(SceneLoadTest, AnAsyncLoadThatFailsIsDoneAndFailsOutOfTheFrame) {
  Register(0, [](Scene&) { NewObject("Menu"); });
  Register(1, [](Scene&) { throw std::runtime_error("broken run"); });
  test.LoadScene(0);
  auto operation = SceneManager::LoadSceneAsync(1);
  bool failed = false;
  // The number of frames an async load takes is left open. Ten is an upper bound that keeps the
  // test from looping forever if no error arrives.
  for (int frame = 0; frame < 10 && !failed; ++frame) {
    try {
      test.Frame();
    } catch (const SceneLoadError&) {
      failed = true;
    }
  }
  EXPECT_TRUE(failed);
  // Set on failure too, so code polling the operation does not wait for a load that has already
  // ended.
  EXPECT_TRUE(operation->isDone);
}

TEST_F(SceneLoadTest, AnUnsetReferenceFailsTheLoadNamingTheObjectAndTheField) {
  Register(0, [&](Scene& scene) {
    SceneObject& root = NewObject("Canvas");
    // The parent matters to the expected message, which names the object by its path,
    // "Canvas/Battle".
    SceneObject& object = NewObject("Battle", &root.transform());
    Holder& holder = object.AddComponent<Holder>();
    object.AddComponent<Recorder>(&journal, "battle");
    // A null reference does not throw here but is reported when the load is checked. That is how
    // one message can name all three fields.
    scene.wiring().Set(holder, "target", holder.target, nullptr);
    scene.wiring().Set(holder, "prefab", holder.prefab, nullptr);
    // The condition is kept as a callable and count stays 0, so 0 > 0 makes it one of the unset
    // fields.
    scene.wiring().Require(holder, "count", [&holder] { return holder.count > 0; });
  });
  const std::string message = FailedLoad(0);
  for (const char* field : {"\"target\"", "\"prefab\"", "\"count\""}) {
    EXPECT_NE(message.find(std::string("Canvas/Battle (Holder): ") + field + " is not set"),
              std::string::npos)
        << message;
  }
  EXPECT_TRUE(journal.empty());
}

TEST(SceneLoadListTest, ListsAreSetWhenTheyHaveEntriesAndEveryEntryIsSet) {
  struct Case {
    const char* name;
    int entries;
    bool oneLeftEmpty;
    bool loads;
  };
  // An empty list counts as unset. The last case adds a null after two good entries, so its list
  // holds three and a single empty one is enough to fail the load.
  for (Case c : {Case{"two entries", 2, false, true}, Case{"no entries", 0, false, false},
                 Case{"an entry left empty", 2, true, false}}) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    world.world().RegisterScene(0, "Lists", [&](Scene& scene) {
      Holder& holder = NewObject("Holder").AddComponent<Holder>();
      std::vector<Ref<Recorder>> entries;
      for (int i = 0; i < c.entries; ++i) entries.push_back(&NewObject("Entry").AddComponent<Recorder>());
      if (c.oneLeftEmpty) entries.push_back(nullptr);
      scene.wiring().Set(holder, "list", holder.list, entries);
    });
    if (c.loads) {
      EXPECT_NO_THROW(world.LoadScene(0));
    } else {
      EXPECT_THROW(world.LoadScene(0), SceneLoadError);
    }
  }
}

TEST_F(SceneLoadTest, AFullyWiredSceneLoadsAndKeepsItsReferences) {
  Holder* holder = nullptr;
  Register(0, [&](Scene& scene) {
    SceneObject& target = NewObject("Target");
    holder = &NewObject("Holder").AddComponent<Holder>();
    scene.wiring().Set(*holder, "target", holder->target, target);
    scene.wiring().Set(*holder, "list", holder->list, {target.AddComponent<Recorder>(&journal, "t")});
    scene.wiring().Set(*holder, "prefab", holder->prefab,
                       std::make_shared<const Prefab>(Prefab{"P", nullptr}));
  });
  test.LoadScene(0);
  EXPECT_EQ(holder->target.get(), test.Find("Target"));
  // One entry for each Set call. The list counts as one field, however many recorders it holds.
  EXPECT_EQ(test.world().activeScene().wiring().size(), 3u);
  EXPECT_TRUE(test.world().activeScene().wiring().Unset().empty());
  EXPECT_EQ(journal, (Journal{"t:Awake", "t:OnEnable"}));
}

TEST_F(SceneLoadTest, ComponentsUnderAHiddenObjectAwakeAtCreationAndEnableWhenShown) {
  SceneObject* window = nullptr;
  Register(0, [&](Scene&) {
    SceneObject& canvas = NewObject("Canvas");
    window = &NewObject("Window", &canvas.transform());
    // Hidden before the child is added, so "Die" is under an inactive parent from the moment it is
    // created.
    window->SetActive(false);
    NewObject("Die", &window->transform()).AddComponent<Recorder>(&journal, "die");
  });
  test.LoadScene(0);
  test.Frame();
  // A whole frame has passed, yet OnEnable, Start and Update are all held back while the parent is
  // hidden.
  EXPECT_EQ(journal, (Journal{"die:Awake"}));
  // A template made into the hidden window later is set up at once as well.
  Instantiate(Prefab{"Copy", [&](SceneObject& o) { o.AddComponent<Recorder>(&journal, "copy"); }},
              &window->transform());
  EXPECT_EQ(journal, (Journal{"die:Awake", "copy:Awake"}));
  window->SetActive(true);
  test.Frame();
  // The hooks run in phases across the components, not component by component: both are enabled,
  // then both started, then both updated, in the order they were created.
  EXPECT_EQ(journal, (Journal{"die:Awake", "copy:Awake", "die:OnEnable", "copy:OnEnable", "die:Start",
                              "copy:Start", "die:Update", "copy:Update"}));
}

}  // namespace
