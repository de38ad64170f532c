/*
 * Tests how the event system turns pointer states into enter, exit, press, release, click and drag
 * events, and which object gets each of them. The scene's helpers feed pointer states in, a Probe
 * on an object writes entries such as "Button:Down" into the scene's journal, and TakeJournal
 * returns the entries and empties it. Each comparison therefore covers just the steps since the
 * previous one. Some tests add EventTrigger listeners or a component's Update to the same journal,
 * so their order relative to the pointer events can be checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

// Stands for a game controller: board cells tell it which cell the pointer is over, and its Update notes
// what it sees.
class HoverWatcher : public Behaviour<HoverWatcher> {
 public:
  // Must be set before the first frame runs, because Update uses it without a check.
  Journal* journal = nullptr;
  SceneObject* hoverCell = nullptr;
  void SetupFieldPosition(SceneObject* cell) { hoverCell = cell; }
  void UnsetupFieldPosition() { hoverCell = nullptr; }

 protected:
  // Runs once a frame, so its entry shows whether the hover was set or cleared before or after the
  // updates of that frame.
  void Update() override {
    journal->push_back(std::string("Update sees ") + (hoverCell ? hoverCell->name : "none"));
  }
};

TEST(PointerDispatchTest, MouseEntersPressesClicksAndLeaves) {
  UiScene scene;
  scene.Probe(scene.Box("Button", {0, 0, 100, 100}));
  scene.MoveTo({50, 50});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Enter"}));
  EXPECT_TRUE(scene.events.IsPointerOverUi());
  // Moving within the same object is not a new enter, so nothing is recorded.
  scene.MoveTo({60, 60});
  EXPECT_TRUE(scene.TakeJournal().empty());
  scene.PressAt({60, 60});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Down"}));
  scene.ReleaseAt({60, 60});
  // The release is reported before the click, and both follow from the same release.
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Up", "Button:Click"}));
  scene.MoveTo({500, 500});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Exit"}));
  EXPECT_FALSE(scene.events.IsPointerOverUi());
}

TEST(PointerDispatchTest, PressAndReleaseInOneFrameClicks) {
  UiScene scene;
  scene.Probe(scene.Box("Button", {0, 0, 100, 100}));
  // Both edges arrive in one state. The press has to be handled before the release, or the release
  // would find nothing pressed and no click would follow.
  scene.Pointer({10, 10}, true, true);
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Enter", "Button:Down", "Button:Up", "Button:Click"}));
}

TEST(PointerDispatchTest, ReleaseElsewhereSendsUpToThePressedObjectWithoutAClick) {
  UiScene scene;
  scene.Probe(scene.Box("A", {0, 0, 100, 100}));
  scene.Probe(scene.Box("B", {200, 0, 100, 100}));
  scene.PressAt({50, 50});
  scene.MoveTo({250, 50});
  scene.ReleaseAt({250, 50});
  // A took the press, so A also gets the Up, even though the pointer is over B by then. B gets
  // neither Up nor Click, because it was never pressed.
  EXPECT_EQ(scene.TakeJournal(), (Journal{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up"}));
}

TEST(PointerDispatchTest, EnterAndExitFollowTheHierarchy) {
  UiScene scene;
  SceneObject& cell = scene.Box("Cell", {0, 0, 200, 200});
  scene.Probe(cell);
  // The die is a child of the cell and is placed relative to it, so it covers 50 to 150 on both
  // axes.
  scene.Probe(scene.Box("Die", {50, 50, 100, 100}, &cell));
  scene.MoveTo({10, 10});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Cell:Enter"}));
  scene.MoveTo({100, 100});  // onto the die inside the cell: the cell stays entered
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Die:Enter"}));
  scene.MoveTo({10, 10});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Die:Exit"}));
  scene.MoveTo({100, 100});
  scene.MoveTo({1000, 1000});  // leaving both at once: the deepest first
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Die:Enter", "Die:Exit", "Cell:Exit"}));
}

TEST(PointerDispatchTest, EventsGoToTheNearestAncestorThatTakesThem) {
  UiScene scene;
  SceneObject& button = scene.Box("Button", {0, 0, 200, 200});
  // Limits which events the probe accepts. The label on top takes just Down and the button just
  // Click, so the two events of one click need different receivers.
  scene.Probe(button).takes = {PointerEventType::Click};
  SceneObject& label = scene.Box("Label", {0, 0, 200, 200}, &button);
  scene.Probe(label).takes = {PointerEventType::Down};
  scene.ClickAt({10, 10});
  // The receiver is looked up separately for each event: the label handling Down does not stop the
  // click from going up to the button.
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Label:Down", "Button:Click"}));
}

TEST(PointerDispatchTest, DisabledTriggersAreSkippedAndTheEventGoesUp) {
  UiScene scene;
  SceneObject& outer = scene.Box("Outer", {0, 0, 200, 200});
  SceneObject& inner = scene.Box("Inner", {0, 0, 100, 100}, &outer);
  auto& outerTrigger = outer.AddComponent<EventTrigger>();
  auto& innerTrigger = inner.AddComponent<EventTrigger>();
  outerTrigger.On(PointerEventType::Click).AddListener([&](const PointerEventData&) {
    scene.journal.push_back("outer click");
  });
  innerTrigger.On(PointerEventType::Click).AddListener([&](const PointerEventData&) {
    scene.journal.push_back("inner click");
  });
  scene.ClickAt({10, 10});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"inner click"}));
  // A disabled trigger does not swallow the event; the search goes on to the next ancestor.
  innerTrigger.SetEnabled(false);
  scene.ClickAt({10, 10});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"outer click"}));
  outerTrigger.SetEnabled(false);
  scene.ClickAt({10, 10});
  EXPECT_TRUE(scene.TakeJournal().empty());
  // The outer trigger is still off here, so the inner one works without any help from its parent.
  innerTrigger.SetEnabled(true);
  scene.ClickAt({10, 10});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"inner click"}));
}

TEST(PointerDispatchTest, ACoverBlocksEverythingUnderIt) {
  UiScene scene;
  scene.Probe(scene.Box("Button", {0, 0, 100, 100}));
  SceneObject& cover = scene.Box("Cover", {0, 0, 100, 100});
  // A fully transparent image is not drawn, but it still takes the pointer, so it works as an
  // invisible shield.
  cover.GetComponent<Image>()->color = Color::Clear();
  scene.MoveTo({10, 10});
  scene.ClickAt({10, 10});
  EXPECT_TRUE(scene.TakeJournal().empty());
  cover.SetActive(false);
  scene.ClickAt({10, 10});
  // The journal starts with Enter, which shows that the button was not entered while the cover lay
  // over it.
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Button:Enter", "Button:Down", "Button:Up", "Button:Click"}));
}

TEST(PointerDispatchTest, ATouchEndsWithItsExitAfterTheFramesUpdates) {
  UiScene scene;
  SceneObject& cell = scene.Box("Cell", {0, 0, 100, 100});
  SceneObject& controller = NewObject("Controller");
  auto& watcher = controller.AddComponent<HoverWatcher>();
  watcher.journal = &scene.journal;
  auto& trigger = cell.AddComponent<EventTrigger>();
  trigger.On(PointerEventType::Enter).AddListener(watcher, &HoverWatcher::SetupFieldPosition, &cell);
  // Two listeners share the Exit event: this one clears the watcher, the next one records the
  // moment.
  trigger.On(PointerEventType::Exit).AddListener(watcher, &HoverWatcher::UnsetupFieldPosition);
  trigger.On(PointerEventType::Exit).AddListener([&](const PointerEventData&) {
    scene.journal.push_back("Cell:Exit");
  });
  // Exit is left out because the listener above already writes "Cell:Exit"; with it, the entry
  // would appear twice.
  scene.Probe(cell).takes = {PointerEventType::Enter, PointerEventType::Down, PointerEventType::Up,
                             PointerEventType::Click};

  scene.Pointer({50, 50}, /*pressed*/ true, false, /*touch*/ true);
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Cell:Enter", "Cell:Down", "Update sees Cell"}));
  scene.Pointer({50, 50}, false, /*released*/ true, /*touch*/ true);
  // A lifted finger leaves no hover behind, yet the exit waits until the frame's updates are done.
  // Code in Update can so still see which cell the touch ended on. An exit sent together with the
  // click would make this entry "Update sees none".
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Cell:Up", "Cell:Click", "Update sees Cell", "Cell:Exit"}));
  EXPECT_FALSE(scene.events.IsPointerOverUi());
  scene.Pointer({50, 50}, false, false, true, /*present*/ false);
  // The watcher finds the cell gone one frame after the release.
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Update sees none"}));
}

TEST(PointerDispatchTest, AMouseReleaseKeepsTheHover) {
  UiScene scene;
  scene.Probe(scene.Box("Cell", {0, 0, 100, 100}));
  scene.ClickAt({50, 50});
  // Repeats the position after the release. A mouse is still there, so neither an Exit nor a
  // second Enter may appear.
  scene.MoveTo({50, 50});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Cell:Enter", "Cell:Down", "Cell:Up", "Cell:Click"}));
  EXPECT_EQ(scene.events.hovered().size(), 2u);  // the cell and the canvas
}

TEST(PointerDispatchTest, TheHoverFollowsTheUiMovingUnderAStillPointer) {
  UiScene scene;
  SceneObject& box = scene.Box("Box", {0, 0, 100, 100});
  scene.Probe(box);
  scene.MoveTo({50, 50});
  // The box moves away while the pointer stays put, so what lies under the pointer has to be
  // looked up again even without movement.
  RectTransform::Of(box)->SetAnchoredPosition({500, 500});
  scene.MoveTo({50, 50});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Box:Enter", "Box:Exit"}));
}

TEST(PointerDispatchTest, ADragBeginsPastTheThresholdAndEndsAtTheRelease) {
  UiScene scene;
  SceneObject& handle = scene.Box("Handle", {0, 0, 300, 300});
  scene.Probe(handle).takes = {PointerEventType::BeginDrag, PointerEventType::Drag,
                               PointerEventType::EndDrag};
  scene.PressAt({10, 10});
  scene.MoveTo({15, 10});  // 5 pixels: not yet a drag
  EXPECT_TRUE(scene.TakeJournal().empty());
  // This is 30 pixels from the press and past the threshold. The one move gives both BeginDrag and
  // the first Drag; the second Drag comes from the move to (60, 20).
  scene.MoveTo({40, 10});
  scene.MoveTo({40, 10});  // no movement, no drag event
  scene.MoveTo({60, 20});
  scene.ReleaseAt({60, 20});
  EXPECT_EQ(scene.TakeJournal(),
            (Journal{"Handle:BeginDrag", "Handle:Drag", "Handle:Drag", "Handle:EndDrag"}));
  EXPECT_FALSE(scene.events.dragging());
}

TEST(PointerDispatchTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  UiScene scene;
  SceneObject& box = scene.Box("Box", {0, 0, 100, 100});
  auto& trigger = box.AddComponent<EventTrigger>();
  // The failing listener comes first. What must still run is the second listener on the same
  // trigger and the probe, which is another component on the same object.
  trigger.On(PointerEventType::Click).AddListener([](const PointerEventData&) {
    throw std::runtime_error("boom");
  });
  trigger.On(PointerEventType::Click).AddListener([&](const PointerEventData&) {
    scene.journal.push_back("second");
  });
  scene.Probe(box).takes = {PointerEventType::Click};
  scene.ClickAt({10, 10});
  EXPECT_EQ(scene.TakeJournal(), (Journal{"second", "Box:Click"}));
  EXPECT_TRUE(Log::Contains("boom"));
}

TEST(PointerDispatchTest, APointerSourceIsPolledEveryFrame) {
  UiScene scene;
  scene.Probe(scene.Box("Box", {0, 0, 100, 100}));
  int frame = 0;
  // The counter ties the edges to frames: hover in frame 1, press in frame 2, release in frame 3.
  // Polling more or less than once a frame would shift or lose an edge.
  scene.events.SetPointerSource([&] {
    ++frame;
    return PointerState{{50, 50}, true, frame == 2, frame == 3, false, {}};
  });
  scene.test.Frames(3);
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Box:Enter", "Box:Down", "Box:Up", "Box:Click"}));
}

TEST(PointerDispatchTest, SetPointerEdgesCountForOneFrameOnly) {
  UiScene scene;
  scene.Probe(scene.Box("Box", {0, 0, 100, 100}));
  // The state is set once with both edges on, then three frames run. Edges left standing after the
  // first frame would give a new press and click in each of the others.
  scene.events.SetPointer({{50, 50}, true, true, true, false, {}});
  scene.test.Frames(3);
  EXPECT_EQ(scene.TakeJournal(), (Journal{"Box:Enter", "Box:Down", "Box:Up", "Box:Click"}));
}

}  // namespace
