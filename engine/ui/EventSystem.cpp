/*
 * Turns one pointer state a frame into events on scene objects. Dispatch casts a ray, then passes
 * the same event data through MoveHover, Press, Drag and Release in that order. Press chooses who
 * receives the rest of the press; Drag and Release work from those stored choices and may drop
 * them. Objects remembered between frames are held as references and tested before use, since
 * handlers can change the scene.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {
namespace {

bool Takes(const Component& component, PointerEventType type) {
  // Inactive and disabled components take nothing, so FindTaker climbs past them to an ancestor.
  if (!component.isActiveAndEnabled()) return false;
  const auto* handler = dynamic_cast<const PointerHandler*>(&component);
  return handler && handler->HandlesPointerEvent(type);
}

bool TakesAnyDrag(const Component& component) {
  return Takes(component, PointerEventType::BeginDrag) || Takes(component, PointerEventType::Drag) ||
         Takes(component, PointerEventType::EndDrag);
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world), screen_(world.GetService<UiScreen>()) {
  pointerHook_ = world_.AddFrameHook(FramePhase::Pointer, [this] { Dispatch(); });
  afterUpdateHook_ = world_.AddFrameHook(FramePhase::AfterUpdate, [this] { DeliverLateExits(); });
}

EventSystem::~EventSystem() {
  // The hooks capture this object, so they must not outlive it.
  world_.RemoveFrameHook(pointerHook_);
  world_.RemoveFrameHook(afterUpdateHook_);
}

std::vector<SceneObject*> EventSystem::hovered() const {
  std::vector<SceneObject*> objects;
  for (const auto& ref : hovered_) {
    if (ref) objects.push_back(ref.get());
  }
  return objects;
}

Graphic* EventSystem::Raycast(Vector2 screen) const {
  return RaycastTop(screen_, screen);
}

bool EventSystem::Deliver(SceneObject& object, PointerEventType type, const PointerEventData& data) {
  bool delivered = false;
  // A handler may destroy the object it is called on. The token tells when that has happened, and
  // the loop then stops before reading the component list again.
  const auto token = object.LifeToken();
  // By index: a handler may add components.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    if (!Takes(component, type)) continue;
    delivered = true;
    // An exception ends only the handler that threw it: the object's other takers still get the
    // event, and it counts as delivered.
    try {
      dynamic_cast<PointerHandler&>(component).OnPointerEvent(type, data);
    } catch (const std::exception& e) {
      Log::Error(std::string("exception in the pointer ") + PointerEventName(type) + " handler of '" +
                 object.Path() + "': " + e.what());
    } catch (...) {
      Log::Error(std::string("unknown exception in the pointer ") + PointerEventName(type) + " handler of '" +
                 object.Path() + "'");
    }
    if (token.expired()) break;
  }
  return delivered;
}

SceneObject* EventSystem::FindTaker(SceneObject* from, PointerEventType type) {
  for (SceneObject* at = from; at; at = at->parent()) {
    for (const auto& component : at->components()) {
      if (Takes(*component, type)) return at;
    }
  }
  return nullptr;
}

void EventSystem::Dispatch() {
  // Runs before the ray cast, so that hits are tested against the current screen size and scale.
  for (Canvas* canvas : screen_.RootCanvasesInDrawOrder()) canvas->RefreshIfChanged();
  const PointerState state = source_ ? source_() : pointer_;
  pointer_ = state;
  pointer_.pressed = false;  // an edge counts for one frame
  pointer_.released = false;
  // Without a source the stored state is read again next frame. The position stays, but wheel
  // movement left in it would scroll again every frame.
  pointer_.scrollDelta = {};

  PointerEventData data;
  data.position = state.position;
  data.pressPosition = pressPosition_;
  // The first frame after the pointer was away has no movement: a touch ending at x 100 and the
  // next one starting at 900 do not give a delta of 800.
  data.delta = hasLastPosition_ ? state.position - lastPosition_ : Vector2{};
  data.scrollDelta = state.scrollDelta;
  data.touch = state.touch;

  if (!state.present) {
    hit_ = nullptr;
    // A pointer that vanishes while held still gets its up and end of drag, but never a click.
    if (pressing_) Release(data, false);
    MoveHover(nullptr, data);
    hasLastPosition_ = false;
    return;
  }
  Graphic* top = Raycast(state.position);
  SceneObject* target = top ? &top->gameObject() : nullptr;
  hit_ = target;
  data.hit = target;

  MoveHover(target, data);
  // Press also writes the new press position into the data, so Drag and Release in this same frame
  // see it.
  if (state.pressed) Press(data);
  if (pressing_) Drag(data);
  if (state.scrollDelta.x != 0 || state.scrollDelta.y != 0) {
    if (SceneObject* scrolled = FindTaker(target, PointerEventType::Scroll))
      Deliver(*scrolled, PointerEventType::Scroll, data);
  }
  // Comes after Press, so a press and release within one frame still make a click.
  if (state.released && pressing_) Release(data, true);
  if (state.released && state.touch) lateExit_ = true;
  lastPosition_ = state.position;
  hasLastPosition_ = true;
}

void EventSystem::DeliverLateExits() {
  if (!lateExit_) return;
  lateExit_ = false;
  PointerEventData data;
  data.position = pointer_.position;
  data.touch = true;
  hit_ = nullptr;
  MoveHover(nullptr, data);
  // Makes the next touch start with no movement.
  hasLastPosition_ = false;
}

void EventSystem::MoveHover(SceneObject* target, const PointerEventData& data) {
  std::vector<SceneObject*> chain;
  for (SceneObject* at = target; at; at = at->parent()) chain.push_back(at);
  // Objects that no longer exist are left out here, so they get no exit.
  const std::vector<SceneObject*> previous = hovered();
  if (chain == previous) return;
  SceneObject* common = nullptr;
  // The chain runs from the deepest object up, so the first match is the nearest common ancestor.
  // Going from button A to button B in one panel, A gets exit and B enter, while the panel and
  // everything above it get nothing.
  for (SceneObject* at : chain) {
    if (std::find(previous.begin(), previous.end(), at) != previous.end()) {
      common = at;
      break;
    }
  }
  // Updated before the events go out, so a handler that asks for the hovered objects sees the new
  // ones.
  hovered_.assign(chain.begin(), chain.end());
  for (SceneObject* left : previous) {
    if (left == common) break;
    Deliver(*left, PointerEventType::Exit, data);
  }
  for (SceneObject* entered : chain) {
    if (entered == common) break;
    Deliver(*entered, PointerEventType::Enter, data);
  }
}

void EventSystem::Press(PointerEventData& data) {
  pressing_ = true;
  dragging_ = false;
  pressPosition_ = data.position;
  data.pressPosition = data.position;
  SceneObject* hit = data.hit;
  pressHit_ = hit;
  // Who gets the rest of this press is settled now, before the down handler changes anything.
  upTaker_ = FindTaker(hit, PointerEventType::Up);
  clickTaker_ = FindTaker(hit, PointerEventType::Click);
  dragTaker_ = nullptr;
  dragAtOnce_ = false;
  for (SceneObject* at = hit; at && !dragTaker_; at = at->parent()) {
    for (const auto& component : at->components()) {
      // The inner loop does not stop at the first taker: any drag taker on the chosen object can
      // ask for dragging without a threshold.
      if (!TakesAnyDrag(*component)) continue;
      dragTaker_ = at;
      if (dynamic_cast<const PointerHandler&>(*component).DragsWithoutThreshold()) dragAtOnce_ = true;
    }
  }
  if (SceneObject* down = FindTaker(hit, PointerEventType::Down))
    Deliver(*down, PointerEventType::Down, data);
}

void EventSystem::Drag(const PointerEventData& data) {
  SceneObject* taker = dragTaker_.get();
  if (!taker) return;
  const bool moved = data.delta.x != 0 || data.delta.y != 0;
  if (!moved) return;
  if (!dragging_) {
    // The distance is measured from the press, not from the last frame. With a threshold of 10, a
    // move from (100, 100) to (106, 108) is exactly 10 long and starts the drag.
    if (!dragAtOnce_ && (data.position - pressPosition_).Length() < dragThreshold) return;
    dragging_ = true;
    // A press that turns into dragging something else (a list under its button) stops being a press of
    // it: its up comes now, and no click follows the release.
    if (SceneObject* up = upTaker_.get(); up && up != taker) {
      // Cleared before the event goes out, so Release does not send a second up.
      upTaker_ = nullptr;
      Deliver(*up, PointerEventType::Up, data);
    }
    // An object that takes both drags and clicks keeps its click, even after being dragged.
    if (clickTaker_.get() != taker) clickTaker_ = nullptr;
    Deliver(*taker, PointerEventType::BeginDrag, data);
  }
  // The frame that begins the drag sends this too, right after BeginDrag and with the same
  // movement.
  Deliver(*taker, PointerEventType::Drag, data);
}

void EventSystem::Release(const PointerEventData& data, bool click) {
  pressing_ = false;
  if (SceneObject* up = upTaker_.get()) Deliver(*up, PointerEventType::Up, data);
  SceneObject* clicked = clickTaker_.get();
  // The taker is looked up again after the up event, so a button that its own up handler disables
  // is not clicked.
  if (click && clicked && FindTaker(data.hit, PointerEventType::Click) == clicked) {
    Deliver(*clicked, PointerEventType::Click, data);
  }
  // A press that never passed the threshold has no BeginDrag, so it gets no EndDrag.
  if (SceneObject* dragged = dragTaker_.get(); dragged && dragging_)
    Deliver(*dragged, PointerEventType::EndDrag, data);
  // Cleared only now, so up, click and end-of-drag handlers can still see that a drag was under
  // way.
  dragging_ = false;
  pressHit_ = nullptr;
  upTaker_ = nullptr;
  clickTaker_ = nullptr;
  dragTaker_ = nullptr;
}

}  // namespace engine::ui
