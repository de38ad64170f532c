#pragma once

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Runs the process-wide input system inside a world's frame: at frame step 1 the backend's pollers feed
// the devices and the input system raises its action events; after drawing, the frame's button edges are
// cleared. A test feeds the devices between frames instead of polling.
class InputFrameDriver : public Service {
 public:
  explicit InputFrameDriver(World& world);
  ~InputFrameDriver() override;

  // A backend's event pump, called first at every frame step 1.
  void AddPoller(std::function<void()> poller) { pollers_.push_back(std::move(poller)); }
  InputSystem& system() { return InputSystem::Main(); }

 private:
  World& world_;
  std::vector<std::function<void()>> pollers_;
  int inputHook_;
  int endHook_;
};

}  // namespace engine
