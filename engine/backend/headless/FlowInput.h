#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"

namespace engine {

class World;

// What a world for flow tests adds to a headless world, as the app has it: the process-wide input system
// (reset, with its mouse, keyboard and touchscreen), the input frame driver, the pointer feed as the event
// system's source, and one screen size shared by the platform's window (Screen::width/height, which the
// cameras read), the UI screen and the projection of world-space canvases through the main camera. A test
// then drives the devices only, like a player.
class FlowInput {
 public:
  FlowInput(World& world, int width, int height);
  ~FlowInput();
  FlowInput(const FlowInput&) = delete;
  FlowInput& operator=(const FlowInput&) = delete;

  // Both sides must be at least one pixel.
  void SetScreenSize(int width, int height);
  Vector2 screenSize() const;
  InputSystem& input() const { return InputSystem::Main(); }

 private:
  World& world_;
};

}  // namespace engine
