/*
 * Offers named access to the "Player" map and its actions without keeping copies of them. Each
 * accessor reads the wrapper's current pointer when called, so a view kept for a while follows
 * later changes in the wrapper. Enabling, disabling and the conversion to a map all go through
 * Get, which throws std::logic_error once the map pointer is null.
 */
#pragma once

#include "MyControl/MyControl.h"

// The typed view of the "Player" map. It holds only the wrapper.
class MyControl::PlayerActions {
 public:
  explicit PlayerActions(MyControl& wrapper) : wrapper(&wrapper) {}

  engine::InputAction& Move() const { return Checked(wrapper->playerMove); }
  engine::InputAction& Look() const { return Checked(wrapper->playerLook); }
  engine::InputAction& Attack() const { return Checked(wrapper->playerAttack); }
  engine::InputAction& Interact() const { return Checked(wrapper->playerInteract); }
  engine::InputAction& Crouch() const { return Checked(wrapper->playerCrouch); }
  engine::InputAction& Jump() const { return Checked(wrapper->playerJump); }
  engine::InputAction& Previous() const { return Checked(wrapper->playerPrevious); }
  engine::InputAction& Next() const { return Checked(wrapper->playerNext); }
  engine::InputAction& Sprint() const { return Checked(wrapper->playerSprint); }
  engine::InputAction& ClickMouseLeft() const { return Checked(wrapper->playerClickMouseLeft); }
  engine::InputAction& Touch() const { return Checked(wrapper->playerTouch); }
  engine::InputAction& TouchPosition() const { return Checked(wrapper->playerTouchPosition); }
  engine::InputAction& ClickMouseRight() const { return Checked(wrapper->playerClickMouseRight); }

  engine::InputActionMap& Get() const;
  void Enable() const { Get().Enable(); }
  void Disable() const { Get().Disable(); }
  bool Enabled() const { return Get().enabled(); }
  operator engine::InputActionMap&() const { return Get(); }  // NOLINT: the view reads as its map

  void AddCallbacks(IPlayerActions* instance) const;
  void UnregisterCallbacks(IPlayerActions* instance) const;
  void RemoveCallbacks(IPlayerActions* instance) const;
  void SetCallbacks(IPlayerActions* instance) const;

 private:
  // Not owned: the MyControl must outlive the view. The const on the methods covers only this
  // pointer, which is why they can still pass the wrapper's callback list on for change.
  MyControl* wrapper;
};
