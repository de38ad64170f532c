/*
 * Covers the object tree: finding by path, sibling order, transforms, changing parents, copying
 * and handles to destroyed objects. The fixture loads a scene with nothing in it, so objects made
 * in the tests are live at once. World positions are derived from the chain of parents, and
 * copying has to keep that tree while redirecting handles that point inside it.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/backend/headless/TestWorld.h"

using namespace engine;

namespace {

// Holds handles inside and outside its own tree, to check how a copy points them.
class Linker : public Behaviour<Linker> {
 public:
  Ref<SceneObject> child;
  Ref<SceneObject> outside;
  Ref<Linker> self;
  // A list of handles, because a copy must redirect those inside containers as well as plain
  // fields.
  std::vector<Ref<Transform>> transforms;
  int value = 0;
};

struct ObjectsTest : ::testing::Test {
  TestWorld test;
  void SetUp() override {
    test.world().RegisterScene(0, "T", [](Scene&) {});
    test.LoadScene(0);
  }
};

TEST_F(ObjectsTest, FindByPathAndChildByIndex) {
  auto& canvas = NewObject("Canvas");
  auto& menu = NewObject("Menu", &canvas.transform());
  NewObject("Play", &menu.transform());
  NewObject("Quit", &menu.transform());
  EXPECT_EQ(test.Find("Canvas/Menu/Quit")->name, "Quit");
  // A search from an object starts below it, so its own name isn't part of the path; a search from
  // the world starts with the root's name.
  EXPECT_EQ(canvas.Find("Menu/Play")->Path(), "Canvas/Menu/Play");
  EXPECT_EQ(menu.GetChild(1)->name, "Quit");
  // An index past the last child gives null, as does a path that leads nowhere.
  EXPECT_EQ(menu.GetChild(2), nullptr);
  EXPECT_EQ(test.Find("Canvas/Nothing"), nullptr);
}

TEST_F(ObjectsTest, SiblingOrderCanBeChanged) {
  auto& parent = NewObject("P");
  for (const char* name : {"a", "b", "c"}) NewObject(name, &parent.transform());
  // The order goes from a, b, c to b, c, a; moving the last child to index 0 below restores a, b,
  // c.
  parent.GetChild(0)->transform().SetAsLastSibling();
  EXPECT_EQ(parent.GetChild(0)->name, "b");
  EXPECT_EQ(parent.GetChild(2)->name, "a");
  parent.GetChild(2)->transform().SetSiblingIndex(0);
  EXPECT_EQ(parent.GetChild(0)->name, "a");
  EXPECT_EQ(parent.GetChild(0)->transform().GetSiblingIndex(), 0);
}

TEST_F(ObjectsTest, WorldPositionFollowsParentScaleRotationAndTranslation) {
  auto& parent = NewObject("P");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = {2, 2, 1};
  parent.transform().localRotationZ = 90;
  auto& child = NewObject("C", &parent.transform());
  child.transform().localPosition = {1, 0, 0};
  const Vector3 world = child.transform().position();
  // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2) and moves by (10, 0) to (10, 2).
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  // SetPosition takes a world position and has to undo the parent's transform to find the local
  // one.
  child.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().position().x, 0, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 0, 1e-4);
}

TEST_F(ObjectsTest, ReparentingKeepsTheWorldPositionWhenAsked) {
  auto& a = NewObject("A");
  a.transform().localPosition = {5, 5, 0};
  auto& b = NewObject("B");
  b.transform().localPosition = {1, 1, 0};
  // Keeping the world position is the default, so the local one is recomputed: (1, 1) - (5, 5) =
  // (-4, -4).
  b.transform().SetParent(&a.transform());
  EXPECT_EQ(b.transform().position(), (Vector3{1, 1, 0}));
  EXPECT_EQ(b.transform().localPosition, (Vector3{-4, -4, 0}));
  // With false the local position stays instead, and without a parent it becomes the world
  // position, so the object jumps to (-4, -4).
  b.transform().SetParent(nullptr, false);
  EXPECT_EQ(b.transform().position(), (Vector3{-4, -4, 0}));
  a.transform().SetParent(&b.transform());
  b.transform().SetParent(&a.transform());  // would make a loop: refused
  EXPECT_EQ(b.transform().parent(), nullptr);
}

TEST_F(ObjectsTest, InstantiateCopiesTheTreeAndPointsInnerHandlesIntoTheCopy) {
  auto& outside = NewObject("Outside");
  auto& original = NewObject("Enemy");
  auto& inner = NewObject("Bar", &original.transform());
  auto& linker = original.AddComponent<Linker>();
  // Two handles point into the tree being copied, one points outside it, and the list below holds
  // one of each kind.
  linker.child = &inner;
  linker.outside = &outside;
  linker.self = &linker;
  linker.transforms = {&inner.transform(), &outside.transform()};
  linker.value = 7;

  auto& copy = Instantiate(original, nullptr, Vector3{3, 4, 0});
  auto* copied = copy.GetComponent<Linker>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, &linker);
  EXPECT_EQ(copied->value, 7);
  // Had this handle been copied as it was, the copy would control the original's child.
  EXPECT_EQ(copied->child.get(), copy.GetChild(0));
  // An object outside the tree has no counterpart in the copy, so both share it.
  EXPECT_EQ(copied->outside.get(), &outside);
  EXPECT_EQ(copied->self.get(), copied);
  EXPECT_EQ(copied->transforms[0].get(), &copy.GetChild(0)->transform());
  EXPECT_EQ(copied->transforms[1].get(), &outside.transform());
  EXPECT_EQ(copy.transform().position(), (Vector3{3, 4, 0}));
  EXPECT_EQ(linker.child.get(), &inner);  // the original is untouched
}

TEST_F(ObjectsTest, InstantiateFromATemplateRunsItsBuilderThenWakes) {
  std::vector<std::string> journal;
  Prefab coin{"Coin", [&](SceneObject& object) {
                auto& recorder = object.AddComponent<Recorder>();
                // The builder runs before the object wakes, so journal and label are set in time
                // for Awake to use them.
                recorder.journal = &journal;
                recorder.label = "coin";
                journal.push_back("built");
              }};
  auto& parent = NewObject("Field");
  auto& made = Instantiate(coin, &parent.transform(), Vector3{1, 2, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"built", "coin:Awake", "coin:OnEnable"}));
  EXPECT_EQ(made.name, "Coin");
  EXPECT_EQ(made.transform().parent(), &parent.transform());
  // The parent sits at the origin, so local and world position agree here.
  EXPECT_EQ(made.transform().position(), (Vector3{1, 2, 0}));
  made.GetComponent<Recorder>()->journal = nullptr;  // the journal ends with this test, the object later
}

TEST_F(ObjectsTest, HandleReadsEmptyOnceTheObjectIsGoneEvenThroughItsParent) {
  auto& parent = NewObject("P");
  auto& child = NewObject("C", &parent.transform());
  // Both handles are to the child, while the parent is what gets destroyed, so they have to empty
  // through the tree.
  Ref<SceneObject> childRef = &child;
  Ref<Transform> transformRef = &child.transform();
  Destroy(parent);
  // The handles still hold until this frame has ended.
  test.Frame();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(childRef.get(), nullptr);
}

}  // namespace
