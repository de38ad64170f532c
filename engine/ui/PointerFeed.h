#pragma once

#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class EventSystem;

// The pointer the UI follows, made from the devices once a frame: the primary touch while a finger is on the
// screen (and in the frame it lifts), else the mouse, pressed by its left button or by a pad's South button
// (A), as the UI's click action binds them. The mouse's wheel of the frame rides along as the scroll delta.
class PointerFeed {
 public:
  PointerState Next(const InputSystem& input);

  // Makes a feed of `input` the event system's pointer source; the app and the flow tests use the same one.
  static void Install(EventSystem& events, const InputSystem& input = InputSystem::Main());

 private:
  bool held_ = false;  // the mouse-or-pad press as it stood at the end of the last frame
};

}  // namespace engine::ui
