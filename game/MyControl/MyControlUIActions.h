/*
 * Wraps a MyControl so that callers reach the "UI" map and its actions by name. The view has no
 * state beyond a pointer, so it is cheap to copy, and copies act on the same wrapper. Whole-map
 * operations share Get and with it the std::logic_error for a null map.
 */
#pragma once

#include "MyControl/MyControl.h"

// The typed view of the "UI" map. It holds only the wrapper.
class MyControl::UIActions {
 public:
  explicit UIActions(MyControl& wrapper) : wrapper(&wrapper) {}

  engine::InputAction& Navigate() const { return Checked(wrapper->uiNavigate); }
  engine::InputAction& Submit() const { return Checked(wrapper->uiSubmit); }
  engine::InputAction& Cancel() const { return Checked(wrapper->uiCancel); }
  engine::InputAction& Point() const { return Checked(wrapper->uiPoint); }
  engine::InputAction& Click() const { return Checked(wrapper->uiClick); }
  engine::InputAction& RightClick() const { return Checked(wrapper->uiRightClick); }
  engine::InputAction& MiddleClick() const { return Checked(wrapper->uiMiddleClick); }
  engine::InputAction& ScrollWheel() const { return Checked(wrapper->uiScrollWheel); }
  engine::InputAction& TrackedDevicePosition() const { return Checked(wrapper->uiTrackedDevicePosition); }
  engine::InputAction& TrackedDeviceOrientation() const {
    return Checked(wrapper->uiTrackedDeviceOrientation);
  }

  engine::InputActionMap& Get() const;
  void Enable() const { Get().Enable(); }
  void Disable() const { Get().Disable(); }
  bool Enabled() const { return Get().enabled(); }
  // Implicit, so a view can be passed where a map reference is expected; that conversion can throw
  // too, because it calls Get.
  operator engine::InputActionMap&() const { return Get(); }  // NOLINT: the view reads as its map

  void AddCallbacks(IUIActions* instance) const;
  void UnregisterCallbacks(IUIActions* instance) const;
  void RemoveCallbacks(IUIActions* instance) const;
  void SetCallbacks(IUIActions* instance) const;

 private:
  // Borrowed from the constructor's argument, so the view must not be used after that MyControl is
  // destroyed.
  MyControl* wrapper;
};
