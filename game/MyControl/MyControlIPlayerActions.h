/*
 * Gives code that reacts to player input a pure interface to implement, so that it can be handed
 * to PlayerActions for registration. Every callback shares one signature, so an implementer reads
 * what happened from the context it is given. Since all of them are pure, a class must override
 * each one, even with an empty body, before it can be instantiated.
 */
#pragma once

#include "MyControl/MyControl.h"
#include "engine/input/InputActionContext.h"

// One callback per "Player" action, in declaration order; called on its started, performed and canceled.
class MyControl::IPlayerActions {
 public:
  virtual ~IPlayerActions() = default;
  virtual void OnMove(const engine::InputActionContext& context) = 0;
  virtual void OnLook(const engine::InputActionContext& context) = 0;
  virtual void OnAttack(const engine::InputActionContext& context) = 0;
  virtual void OnInteract(const engine::InputActionContext& context) = 0;
  virtual void OnCrouch(const engine::InputActionContext& context) = 0;
  virtual void OnJump(const engine::InputActionContext& context) = 0;
  virtual void OnPrevious(const engine::InputActionContext& context) = 0;
  virtual void OnNext(const engine::InputActionContext& context) = 0;
  virtual void OnSprint(const engine::InputActionContext& context) = 0;
  virtual void OnClickMouseLeft(const engine::InputActionContext& context) = 0;
  virtual void OnTouch(const engine::InputActionContext& context) = 0;
  virtual void OnTouchPosition(const engine::InputActionContext& context) = 0;
  virtual void OnClickMouseRight(const engine::InputActionContext& context) = 0;
};
