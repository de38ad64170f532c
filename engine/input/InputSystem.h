#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine {

class InputAction;

// Owns the current devices and turns their changes into action events.
//
// A frame, as the loop runs it:
//   BeginFrame()           clears the button edges of the last frame and the accumulated scroll
//   SetTime(now)           the unscaled clock, for timed interactions ("Hold")
//   <device>.Feed...(...)  the backend (or a test) reports what happened
//   Update()               enabled actions raise started / performed / canceled
// Update delivers the frame's changes of positions and other 2D values first, then those of buttons and axes,
// each group in the order they were fed, so a press handler already sees where the press happened.
//
// Assets built on a system must not outlive it; Main() lives for the whole process.
class InputSystem {
 public:
  InputSystem();
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem& Main();

  Mouse& mouse() { return *mouse_; }
  const Mouse& mouse() const { return *mouse_; }
  Keyboard& keyboard() { return *keyboard_; }
  const Keyboard& keyboard() const { return *keyboard_; }
  Touchscreen& touchscreen() { return *touchscreen_; }
  const Touchscreen& touchscreen() const { return *touchscreen_; }

  // Hot-plug. A disconnected pad first releases everything it held (actions bound to it cancel at the next
  // Update), then leaves the list; the handle the caller keeps reads as disconnected and ignores feeds.
  // deviceChange reports both at the next Update, after the actions.
  std::shared_ptr<Gamepad> ConnectGamepad(std::string name = "Gamepad");
  bool DisconnectGamepad(const Gamepad& pad);
  const std::vector<std::shared_ptr<Gamepad>>& gamepads() const { return gamepads_; }
  // The pad connected last that is still connected; none without pads.
  Gamepad* currentGamepad() const { return gamepads_.empty() ? nullptr : gamepads_.back().get(); }

  std::vector<const InputDevice*> devices() const;
  const InputDevice* FindDevice(int deviceId) const;

  InputEvent<const InputDevice&, InputDeviceChange> deviceChange;

  void SetTime(double unscaledSeconds) { time_ = unscaledSeconds; }
  double time() const { return time_; }

  void BeginFrame();
  void Update();
  // Every device back to rest, pads unplugged, pending changes dropped, enabled actions back to waiting;
  // nothing is raised. For tests that share the process-wide system.
  void Reset();

  std::size_t pendingChangeCount() const { return changes_.size(); }

 private:
  friend class InputDevice;
  friend class InputAction;

  struct Change {
    std::shared_ptr<const InputDevice> device;
    int control;
    InputValue value;
    double time;
  };
  struct DeviceNote {
    std::shared_ptr<const InputDevice> device;
    InputDeviceChange change;
  };
  struct Registration {
    InputAction* action;  // not owned: an action unregisters itself when disabled or destroyed
    std::uint64_t serial;
    bool initialCheckPending;
  };

  void RecordChange(InputDevice& device, int control, InputValue value);
  // Registering an action that is already registered keeps its place and only asks for the initial check.
  void Register(InputAction& action, bool initialCheck);
  void Unregister(const InputAction& action);
  std::vector<Registration> Snapshot() const { return registrations_; }
  bool IsRegistered(const Registration& registration) const;
  void Attach(const std::shared_ptr<InputDevice>& device);
  void Dispatch(const Change& change);
  std::vector<InputDevice*> MutableDevices();

  std::shared_ptr<Mouse> mouse_;
  std::shared_ptr<Keyboard> keyboard_;
  std::shared_ptr<Touchscreen> touchscreen_;
  std::vector<std::shared_ptr<Gamepad>> gamepads_;
  std::vector<Change> changes_;
  std::vector<DeviceNote> deviceNotes_;
  std::vector<Registration> registrations_;
  std::uint64_t lastSerial_ = 0;
  double time_ = 0;
};

}  // namespace engine
