/*
 * Lets a class receive the input of the "UI" map by implementing one interface and passing itself
 * to UIActions. The callbacks have identical signatures and are told apart only by name. None has
 * a default body, so a new entry here stops each concrete implementer from compiling until it is
 * overridden.
 */
#pragma once

#include "MyControl/MyControl.h"
#include "engine/input/InputActionContext.h"

// One callback per "UI" action, in declaration order; called on its started, performed and canceled.
class MyControl::IUIActions {
 public:
  virtual ~IUIActions() = default;
  virtual void OnNavigate(const engine::InputActionContext& context) = 0;
  virtual void OnSubmit(const engine::InputActionContext& context) = 0;
  virtual void OnCancel(const engine::InputActionContext& context) = 0;
  virtual void OnPoint(const engine::InputActionContext& context) = 0;
  virtual void OnClick(const engine::InputActionContext& context) = 0;
  virtual void OnRightClick(const engine::InputActionContext& context) = 0;
  virtual void OnMiddleClick(const engine::InputActionContext& context) = 0;
  virtual void OnScrollWheel(const engine::InputActionContext& context) = 0;
  virtual void OnTrackedDevicePosition(const engine::InputActionContext& context) = 0;
  virtual void OnTrackedDeviceOrientation(const engine::InputActionContext& context) = 0;
};
