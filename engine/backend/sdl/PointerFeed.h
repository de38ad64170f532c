#pragma once

#include "engine/input/InputSystem.h"
#include "engine/ui/PointerEvents.h"

namespace engine::sdl {

// The pointer the UI follows, made from the devices once a frame: the primary touch while a finger is on the
// screen (and in the frame it lifts), else the mouse, pressed by its left button or by a pad's South button
// (A), as the UI's click action binds them.
class PointerFeed {
 public:
  ui::PointerState Next(const InputSystem& input);

 private:
  bool held_ = false;  // the mouse-or-pad press as it stood at the end of the last frame
};

}  // namespace engine::sdl
