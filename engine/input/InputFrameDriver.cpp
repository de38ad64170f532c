#include "engine/input/InputFrameDriver.h"

namespace engine {

InputFrameDriver::InputFrameDriver(World& world) : world_(world) {
  inputHook_ = world.AddFrameHook(FramePhase::Input, [this] {
    for (auto& poll : pollers_) poll();
    InputSystem::Main().SetTime(world_.time().unscaledNow());
    InputSystem::Main().Update();
  });
  // Registered on the draw step, which runs last: edges stay readable for the whole frame.
  endHook_ = world.AddFrameHook(FramePhase::Draw, [] { InputSystem::Main().BeginFrame(); });
}

InputFrameDriver::~InputFrameDriver() {
  world_.RemoveFrameHook(inputHook_);
  world_.RemoveFrameHook(endHook_);
}

}  // namespace engine
