/*
 * Checks how wheel movement finds its receiver and how scrolling, dragging and clicking share one
 * pointer. Each test gives some boxes a probe with a list of event types it takes, drives the
 * pointer frame by frame and compares the journal of delivered events. TakeJournal also empties
 * the journal, so each comparison covers only what happened since the last one.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

const std::vector<PointerEventType> kDragEvents{PointerEventType::BeginDrag, PointerEventType::Drag,
                                                PointerEventType::EndDrag};

// Keeps the scroll event it took.
class ScrollCatcher : public Behaviour<ScrollCatcher>, public PointerHandler {
 public:
  // Must point to a live object before the first scroll arrives, since the handler writes through
  // it without a check.
  PointerEventData* out = nullptr;
  bool HandlesPointerEvent(PointerEventType type) const override { return type == PointerEventType::Scroll; }
  void OnPointerEvent(PointerEventType, const PointerEventData& data) override { *out = data; }
};

// Sets a pointer that is present but has no press or release edge, so a button that is already
// held stays held and a running drag goes on.
void Wheel(UiScene& scene, Vector2 at, Vector2 delta) {
  scene.events.SetPointer({at, true, false, false, false, delta});
  scene.test.Frame();
}

// The item is hit but takes only clicks, so the event climbs to its parent. The list carries both
// a probe for the journal and a catcher for the data, which still names the item as the hit.
TEST(ScrollEventTest, TheWheelGoesToTheNearestTakerAboveTheHit) {
  UiScene scene;
  SceneObject& list = scene.Box("List", {0, 0, 400, 400});
  scene.Probe(list).takes = {PointerEventType::Scroll};
  SceneObject& item = scene.Box("Item", {0, 0, 100, 100}, &list);
  scene.Probe(item).takes = {PointerEventType::Click};

  PointerEventData seen;
  list.AddComponent<ScrollCatcher>().out = &seen;

  Wheel(scene, {50, 50}, {0, 2});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"List:Scroll"}));
  EXPECT_EQ(seen.scrollDelta, Vector2(0, 2));
  EXPECT_EQ(seen.hit, &item);
}

TEST(ScrollEventTest, NoWheelNoScrollAndAWheelCountsForOneFrame) {
  UiScene scene;
  scene.Probe(scene.Box("List", {0, 0, 400, 400})).takes = {PointerEventType::Scroll};
  scene.MoveTo({50, 50});
  EXPECT_TRUE(scene.TakeJournal().empty());
  Wheel(scene, {50, 50}, {0, -1});
  scene.test.Frames(3);  // the state set once stays, but its wheel movement is used once
  EXPECT_EQ(scene.TakeJournal(), (Journal{"List:Scroll"}));
}

TEST(ScrollEventTest, TheWheelOverNothingGoesNowhere) {
  UiScene scene;
  scene.Probe(scene.Box("List", {0, 0, 400, 400})).takes = {PointerEventType::Scroll};
  Wheel(scene, {900, 900}, {0, 1});
  EXPECT_TRUE(scene.TakeJournal().empty());
}

TEST(ScrollEventTest, AScrollViewIsStillDraggedWhileItTakesTheWheel) {
  UiScene scene;
  SceneObject& list = scene.Box("List", {0, 0, 400, 400});
  auto& probe = scene.Probe(list);
  probe.takes = kDragEvents;
  probe.takes.push_back(PointerEventType::Scroll);
  scene.PressAt({50, 50});
  scene.MoveTo({50, 80});
  // This step both moves the held pointer from 80 to 90 and turns the wheel, so one frame gives a
  // Drag and then a Scroll.
  Wheel(scene, {50, 90}, {0, 1});
  scene.ReleaseAt({50, 90});
  EXPECT_EQ(scene.TakeJournal(),
            (Journal{"List:BeginDrag", "List:Drag", "List:Drag", "List:Scroll", "List:EndDrag"}));
}

TEST(ScrollEventTest, APressThatBecomesADragOfTheListUnderItEndsWithoutAClick) {
  UiScene scene;
  SceneObject& list = scene.Box("List", {0, 0, 400, 400});
  scene.Probe(list).takes = kDragEvents;
  scene.Probe(scene.Box("Button", {0, 0, 100, 100}, &list));

  scene.PressAt({50, 50});
  scene.MoveTo({50, 55});  // within the threshold: still a press of the button
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Enter", "Button:Down"}));
  // Moving 40 from the press passes the threshold. The button gets its Up before the list's
  // BeginDrag, so it doesn't stay pressed while the list is dragged.
  scene.MoveTo({50, 90});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Up", "List:BeginDrag", "List:Drag"}));
  scene.MoveTo({50, 60});
  scene.ReleaseAt({50, 60});  // let go over the button: it is not clicked
  EXPECT_EQ(scene.TakeJournal(), (Journal{"List:Drag", "List:EndDrag"}));

  scene.ClickAt({50, 60});  // a plain press and release still clicks it
  // No Enter comes first, because the pointer has stayed inside the button's 0..100 square all
  // along.
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Down", "Button:Up", "Button:Click"}));
}

// Here the pressed object is also the one that is dragged, so the drag doesn't end its press: Up
// and Click still arrive at the release, before EndDrag.
TEST(ScrollEventTest, AnObjectThatTakesItsOwnDragAndClickKeepsBoth) {
  UiScene scene;
  SceneObject& die = scene.Box("Die", {0, 0, 100, 100});
  auto& probe = scene.Probe(die);
  probe.takes.insert(probe.takes.end(), kDragEvents.begin(), kDragEvents.end());
  scene.PressAt({50, 50});
  scene.MoveTo({50, 80});
  scene.ReleaseAt({50, 80});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Die:Enter", "Die:Down", "Die:BeginDrag", "Die:Drag", "Die:Up",
                                          "Die:Click", "Die:EndDrag"}));
}

}  // namespace
