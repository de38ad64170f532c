/*
 * Start hides the system pointer and the cursor object; while enabled, a device-change
 * subscription hides the cursor object again.
 */
#include "Scripts/Help/VirtualMouseUI.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Cursor.h"

void VirtualMouseUI::Start() {
  engine::Cursor::SetVisible(false);
  HideCursorObject();
}

void VirtualMouseUI::OnEnable() {
  // The callback holds a Ref so that it can test whether this component still exists.
  engine::Ref<VirtualMouseUI> self(*this);
  deviceChange_ = engine::InputSystem::Main().deviceChange.Subscribe(
      [self](const engine::InputDevice&, engine::InputDeviceChange) {
        if (self) self->HideCursorObject();
      },
      this);
}

void VirtualMouseUI::OnDisable() {
  if (deviceChange_ != 0) engine::InputSystem::Main().deviceChange.Unsubscribe(deviceChange_);
  // 0 stands for no subscription, so a repeated call does nothing.
  deviceChange_ = 0;
}

void VirtualMouseUI::HideCursorObject() {
  if (mouseCursor) mouseCursor->gameObject().SetActive(false);
}
