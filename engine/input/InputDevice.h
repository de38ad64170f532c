#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace engine {

class InputSystem;

enum class InputDeviceChange { Added, Removed };

// A device owned by the input system. Its feed functions (on the derived devices) are called by a backend or
// a test; every change of a control is recorded for the actions, which see it at the system's next Update.
class InputDevice : public std::enable_shared_from_this<InputDevice> {
 public:
  virtual ~InputDevice() = default;
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  // Unique for the life of the process; a reconnected pad gets a new id.
  int deviceId() const { return deviceId_; }
  // The layout names the kind of device in control paths: "<Gamepad>/buttonSouth".
  const std::string& layout() const { return layout_; }
  const std::string& name() const { return name_; }
  // True for the own layout and for the base layouts it counts as (a mouse is also a "Pointer").
  bool IsOfLayout(std::string_view layout) const;
  bool connected() const { return system_ != nullptr; }

  const std::vector<InputControl>& controls() const { return controls_; }
  // Case-insensitive over the path and the aliases; -1 when the device has no such control.
  int FindControlIndex(std::string_view path) const;
  InputValue ReadControl(std::string_view path) const;

 protected:
  InputDevice(std::string layout, std::vector<std::string> baseLayouts, std::string name);

  int AddControl(InputControl control);
  // Records a change when the value differs from the control's current one.
  void SetControl(int index, InputValue value);
  // Feeding a disconnected device is ignored with a log line.
  bool CheckConnected(std::string_view what) const;
  virtual void ClearFrameEdges() {}
  // Returns the device's own state (button edges, accumulated scroll) to rest; the controls are rested by
  // RestControls.
  virtual void ResetState() = 0;

 private:
  friend class InputSystem;

  // Every control back to its default, recording the changes when `record` (a pad that is unplugged releases
  // what it held) or silently (the whole system is reset).
  void RestControls(bool record);

  std::string layout_;
  std::vector<std::string> baseLayouts_;
  std::string name_;
  int deviceId_ = 0;
  InputSystem* system_ = nullptr;  // the owning system while connected
  std::vector<InputControl> controls_;
};

}  // namespace engine
