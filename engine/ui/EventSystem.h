#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;
class UiScreen;

// Gives the pointer to the UI, once a frame in the world's Pointer phase.
//
// The pointer comes from a source (set by the platform layer: mouse or touchscreen) or from SetPointer
// (tests); its went-down and went-up edges count for one frame. The topmost ray-cast target under it is the
// hit. Events go to components that take them (PointerHandler), active and enabled:
// - enter and exit follow the hierarchy: moving from an object onto its child leaves the object entered;
//   every object from the hit up to the common ancestor with the previous hit gets enter (or exit), the
//   deepest first;
// - down goes to the hit or its nearest ancestor that takes it; up goes to the nearest taker of up above
//   the object that was pressed, wherever the pointer is let go; click goes to the nearest taker of click
//   when it is the same one at the press and at the release;
// - a drag begins at the press's nearest taker of drag events once the pointer moves past `dragThreshold`
//   pixels while held, follows every movement and ends at the release. When that taker is not the one of
//   the press (a scroll view under a button), the press ends as the drag begins: up goes out then and the
//   release clicks nothing;
// - the mouse wheel's movement goes as a scroll event to the nearest taker of it at or above the hit.
// In one frame: enter/exit, then down, then drag, then scroll, then up and click. A touch's end takes it off
// the screen: its exits arrive in the AfterUpdate phase, after the frame's Updates, so a drop still sees the
// hovered target. A hit that is only a cover (no takers above it) swallows the pointer.
class EventSystem : public Service {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Polled at the start of every Pointer phase when set.
  void SetPointerSource(std::function<PointerState()> source) { source_ = std::move(source); }
  // The pointer for the next frames when no source is set; its edges are used by the next frame only.
  void SetPointer(const PointerState& state) { pointer_ = state; }
  const PointerState& pointer() const { return pointer_; }

  float dragThreshold = 10;

  // The pointer's topmost ray-cast target in this frame's dispatch, and whether there is one.
  SceneObject* hitObject() const { return hit_.get(); }
  bool IsPointerOverUi() const { return static_cast<bool>(hit_); }
  // The objects the pointer is in, deepest first.
  std::vector<SceneObject*> hovered() const;
  SceneObject* pressedObject() const { return pressHit_.get(); }
  bool dragging() const { return dragging_; }

  // Ray casts now, outside the frame's dispatch.
  Graphic* Raycast(Vector2 screen) const;

  // Delivers one event to every taker on the object; the nearest object at or above `from` with a taker.
  static bool Deliver(SceneObject& object, PointerEventType type, const PointerEventData& data);
  static SceneObject* FindTaker(SceneObject* from, PointerEventType type);

 private:
  void Dispatch();
  void DeliverLateExits();
  void MoveHover(SceneObject* target, const PointerEventData& data);
  void Press(PointerEventData& data);
  void Drag(const PointerEventData& data);
  void Release(const PointerEventData& data, bool click);

  World& world_;
  UiScreen& screen_;
  int pointerHook_ = 0;
  int afterUpdateHook_ = 0;
  std::function<PointerState()> source_;
  PointerState pointer_;

  Ref<SceneObject> hit_;
  std::vector<Ref<SceneObject>> hovered_;
  bool pressing_ = false;
  bool dragging_ = false;
  bool lateExit_ = false;
  Vector2 pressPosition_;
  Vector2 lastPosition_;
  bool hasLastPosition_ = false;
  Ref<SceneObject> pressHit_;
  Ref<SceneObject> upTaker_;
  Ref<SceneObject> clickTaker_;
  Ref<SceneObject> dragTaker_;
  bool dragAtOnce_ = false;
};

}  // namespace engine::ui
