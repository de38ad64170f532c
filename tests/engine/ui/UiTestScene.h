/*
 * Gives the UI tests a ready canvas, boxes placed by plain rectangles and a pointer that moves one
 * frame at a time. A test adds boxes, attaches probes to them, drives the pointer and then
 * compares the journal with the events it expects. The probes of a scene all write into its one
 * journal, so the order of events across objects can be checked as well.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/backend/headless/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui::testing {

using Journal = std::vector<std::string>;

// Writes "<object>:<event>" for every pointer event it takes.
class PointerProbe : public Behaviour<PointerProbe>, public PointerHandler {
 public:
  // Not owned; Probe points it at the scene's journal, and it must be set before the first event
  // arrives.
  Journal* journal = nullptr;
  // Events the probe accepts; a test can shorten the list to make an object ignore some of them.
  std::vector<PointerEventType> takes{PointerEventType::Enter, PointerEventType::Exit, PointerEventType::Down,
                                      PointerEventType::Up, PointerEventType::Click};

  bool HandlesPointerEvent(PointerEventType type) const override {
    for (PointerEventType t : takes) {
      if (t == type) return true;
    }
    return false;
  }
  void OnPointerEvent(PointerEventType type, const PointerEventData&) override {
    journal->push_back(gameObject().name + ":" + PointerEventName(type));
  }
};

// A screen-space canvas on a 1920 x 1080 screen (scale 1), and a pointer to drive it frame by frame.
struct UiScene {
  // Has to come first, since the services and objects below are taken from this world while the
  // scene is constructed.
  TestWorld test;
  EventSystem& events = test.world().GetService<EventSystem>();
  UiScreen& screen = test.world().GetService<UiScreen>();
  SceneObject& canvasObject = NewUiObject("Canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  Journal journal;

  // A UI object whose rectangle covers `area` of its parent, measured from the parent's bottom left.
  SceneObject& Box(const std::string& name, const UiRect& area, SceneObject* parent = nullptr,
                   bool image = true) {
    SceneObject& object = NewUiObject(name, &(parent ? *parent : canvasObject).transform());
    RectTransform& rect = *RectTransform::Of(object);
    // With anchors and pivot all at the bottom left, the area's corner is the anchored position
    // and its size the size delta, with no conversion.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(area.size());
    rect.SetAnchoredPosition(area.min());
    // Gives the object a graphic for the pointer to hit; a test that adds its own graphic turns it
    // off.
    if (image) object.AddComponent<Image>();
    return object;
  }

  PointerProbe& Probe(SceneObject& object) {
    auto& probe = object.AddComponent<PointerProbe>();
    probe.journal = &journal;
    return probe;
  }

  void Pointer(Vector2 at, bool pressed = false, bool released = false, bool touch = false,
               bool present = true) {
    // The fields are filled by position, and present comes before pressed, unlike in the parameter
    // list. The frame then lets the event system act on the new state.
    events.SetPointer({at, present, pressed, released, touch, {}});
    test.Frame();
  }
  void MoveTo(Vector2 at) { Pointer(at); }
  void PressAt(Vector2 at) { Pointer(at, true); }
  void ReleaseAt(Vector2 at) { Pointer(at, false, true); }
  // Takes two frames, one for the press and one for the release.
  void ClickAt(Vector2 at) {
    PressAt(at);
    ReleaseAt(at);
  }
  // Empties the journal as it hands it over, so the next call returns only later events; the
  // probes still point at the same journal.
  Journal TakeJournal() {
    Journal taken;
    taken.swap(journal);
    return taken;
  }
};

}  // namespace engine::ui::testing
