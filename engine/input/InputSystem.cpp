/*
 * Owns the devices and carries their changes to the registered actions. Devices queue changes
 * through RecordChange, and Update later hands them out, so feeding a device runs no action code.
 * Connecting or removing a pad queues a note in the same way, raised at the end of Update.
 * Callbacks may register or unregister actions meanwhile, so the loops of Update and Dispatch walk
 * a snapshot and check each entry by its serial before touching the action.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputAction.h"

namespace engine {
namespace {

// Counts from 1 and is shared by all systems of the process. In the first system the mouse,
// keyboard and touchscreen get 1, 2 and 3, and the first pad gets 4.
int NextDeviceId() {
  static int lastId = 0;
  return ++lastId;
}

}  // namespace

InputSystem::InputSystem() : mouse_(new Mouse()), keyboard_(new Keyboard()), touchscreen_(new Touchscreen()) {
  Attach(mouse_);
  Attach(keyboard_);
  Attach(touchscreen_);
  deviceNotes_.clear();  // the built-in devices are there from the start; nobody is told of them
}

InputSystem::~InputSystem() {
  // Others may still hold a shared pointer to a device; clearing system_ makes it report itself as
  // disconnected instead of recording into a destroyed system.
  for (InputDevice* device : MutableDevices()) device->system_ = nullptr;
}

InputSystem& InputSystem::Main() {
  static InputSystem system;
  return system;
}

std::shared_ptr<Gamepad> InputSystem::ConnectGamepad(std::string name) {
  std::shared_ptr<Gamepad> pad(new Gamepad(std::move(name)));
  Attach(pad);
  gamepads_.push_back(pad);
  return pad;
}

bool InputSystem::DisconnectGamepad(const Gamepad& pad) {
  auto it = std::find_if(gamepads_.begin(), gamepads_.end(), [&](const auto& p) { return p.get() == &pad; });
  if (it == gamepads_.end()) {
    Log::Warning("input: disconnecting the pad \"" + pad.name() + "\", which is not connected; ignored");
    return false;
  }
  // This copy keeps the pad alive and usable after the erase, which invalidates `it`.
  std::shared_ptr<Gamepad> device = *it;
  // Must come before system_ is cleared, or the releases of held controls would not be recorded
  // and the actions would miss them.
  device->RestControls(true);
  device->system_ = nullptr;
  gamepads_.erase(it);
  deviceNotes_.push_back({device, InputDeviceChange::Removed});
  return true;
}

std::vector<const InputDevice*> InputSystem::devices() const {
  std::vector<const InputDevice*> list = {mouse_.get(), keyboard_.get(), touchscreen_.get()};
  for (const auto& pad : gamepads_) list.push_back(pad.get());
  return list;
}

std::vector<InputDevice*> InputSystem::MutableDevices() {
  std::vector<InputDevice*> list = {mouse_.get(), keyboard_.get(), touchscreen_.get()};
  for (const auto& pad : gamepads_) list.push_back(pad.get());
  return list;
}

const InputDevice* InputSystem::FindDevice(int deviceId) const {
  for (const InputDevice* device : devices()) {
    if (device->deviceId() == deviceId) return device;
  }
  return nullptr;
}

void InputSystem::BeginFrame() {
  for (InputDevice* device : MutableDevices()) device->ClearFrameEdges();
}

void InputSystem::Update() {
  for (const Registration& registration : Snapshot()) {
    if (!registration.initialCheckPending || !IsRegistered(registration)) continue;
    // Cleared in the live list, as `registration` belongs to the snapshot, and before the check
    // runs, so that a request made during the check stays pending for the next Update.
    for (auto& r : registrations_) {
      if (r.serial == registration.serial) r.initialCheckPending = false;
    }
    registration.action->RunInitialStateCheck(time_);
  }

  // Taking both queues out first means that whatever a callback records or connects waits for the
  // next Update. The clear puts the moved-from vector into a known empty state.
  std::vector<Change> changes = std::move(changes_);
  changes_.clear();
  std::vector<DeviceNote> notes = std::move(deviceNotes_);
  deviceNotes_.clear();
  // Vector changes go first, with the order inside both groups kept: button A, position, button B,
  // scroll is dispatched as position, scroll, button A, button B. A button's callback therefore
  // runs after the vector changes of the same Update.
  std::stable_partition(changes.begin(), changes.end(),
                        [](const Change& c) { return c.value.kind() == InputValueKind::Vector2; });
  for (const Change& change : changes) Dispatch(change);

  // Runs after the dispatch, so the actions have already been given this Update's presses and
  // releases when their hold time is checked.
  for (const Registration& registration : Snapshot()) {
    if (IsRegistered(registration)) registration.action->CheckHoldTimeout(time_);
  }
  for (const DeviceNote& note : notes) deviceChange.Invoke("device change", *note.device, note.change);
}

// Drops everything queued and removes the pads without a Removed note. The built-in devices are
// rested silently, and the actions stay registered but lose their state.
void InputSystem::Reset() {
  changes_.clear();
  deviceNotes_.clear();
  for (auto& pad : gamepads_) pad->system_ = nullptr;
  gamepads_.clear();
  for (InputDevice* device : MutableDevices()) device->RestControls(false);
  for (auto& registration : registrations_) {
    registration.initialCheckPending = false;
    registration.action->DropState();
  }
}

void InputSystem::RecordChange(InputDevice& device, int control, InputValue value) {
  // The shared pointer keeps a pad alive until its last changes are dispatched, even if it is
  // disconnected before then.
  changes_.push_back({device.shared_from_this(), control, value, time_});
}

void InputSystem::Register(InputAction& action, bool initialCheck) {
  for (auto& registration : registrations_) {
    if (registration.action == &action) {
      // Registering again keeps the serial, and a pending check is not cancelled by a later call
      // without one.
      registration.initialCheckPending = registration.initialCheckPending || initialCheck;
      return;
    }
  }
  registrations_.push_back({&action, ++lastSerial_, initialCheck});
}

void InputSystem::Unregister(const InputAction& action) {
  std::erase_if(registrations_, [&](const Registration& r) { return r.action == &action; });
}

// Compares serials, not action pointers: an action that was removed and registered again has a new
// serial, so its old snapshot entry no longer counts.
bool InputSystem::IsRegistered(const Registration& registration) const {
  return std::any_of(registrations_.begin(), registrations_.end(),
                     [&](const Registration& r) { return r.serial == registration.serial; });
}

void InputSystem::Attach(const std::shared_ptr<InputDevice>& device) {
  device->deviceId_ = NextDeviceId();
  device->system_ = this;
  deviceNotes_.push_back({device, InputDeviceChange::Added});
}

void InputSystem::Dispatch(const Change& change) {
  for (const Registration& registration : Snapshot()) {
    if (IsRegistered(registration)) {
      registration.action->OnControlChanged(*change.device, change.control, change.value, change.time);
    }
  }
}

}  // namespace engine
