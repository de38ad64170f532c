/*
 * Connects the process-wide input system to one world for the lifetime of the object. Devices are
 * reset at both ends, so no held button or old position carries over. Because those devices are
 * shared, creating or destroying a second instance also resets the input of the first.
 */
#include "engine/backend/headless/FlowInput.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/input/InputFrameDriver.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/PlatformService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerFeed.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSpaces.h"

namespace engine {

FlowInput::FlowInput(World& world, int width, int height) : world_(world) {
  InputSystem::Main().Reset();
  world_.GetService<InputFrameDriver>();
  world_.GetService<ui::UiScreen>().SetWorldToScreen(ui::MainCameraProjection());
  ui::PointerFeed::Install(world_.GetService<ui::EventSystem>());
  SetScreenSize(width, height);
}

FlowInput::~FlowInput() {
  // The empty source detaches the event system from the pointer feed; a world without an event
  // system is accepted.
  if (auto* events = world_.FindService<ui::EventSystem>()) events->SetPointerSource({});
  InputSystem::Main().Reset();  // the next test starts from devices at rest
}

void FlowInput::SetScreenSize(int width, int height) {
  // Both this check and the platform check come before any change, so a refused size leaves the
  // window and the UI screen as they were.
  if (width < 1 || height < 1) {
    throw std::invalid_argument("flow screen size " + std::to_string(width) + "x" + std::to_string(height) +
                                " has no area");
  }
  HeadlessPlatform* platform = PlatformService::Of(world_).headless();
  if (!platform) throw std::logic_error("a flow world needs the headless platform");
  platform->SetWindowSize(width, height);
  world_.GetService<ui::UiScreen>().SetSize(Vector2(static_cast<float>(width), static_cast<float>(height)));
}

Vector2 FlowInput::screenSize() const {
  return world_.GetService<ui::UiScreen>().size();
}

}  // namespace engine
