#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputErrors.h"
#include "engine/input/InputSystem.h"

// The game's input actions: the asset built from the embedded description, its maps "Player" and "UI" with
// one field per action, typed views on both maps and the registered callback objects. The run controller
// creates one, enables it while it is enabled and hooks its handlers on four "Player" actions.
class MyControl {
 public:
  class PlayerActions;
  class UIActions;
  class IPlayerActions;
  class IUIActions;

  // Builds the asset and looks up both maps and all their actions; a missing one throws
  // engine::InputLookupError.
  explicit MyControl(engine::InputSystem& system = engine::InputSystem::Main());
  ~MyControl();
  MyControl(const MyControl&) = delete;
  MyControl& operator=(const MyControl&) = delete;

  engine::InputActionAsset& Asset() const;
  // Destroys the asset. Using the wrapper afterwards throws std::logic_error instead of touching freed
  // actions.
  void Dispose();

  const std::optional<engine::BindingMask>& bindingMask() const;
  void SetBindingMask(std::optional<engine::BindingMask> mask);
  const std::optional<std::vector<int>>& devices() const;
  void SetDevices(std::optional<std::vector<int>> deviceIds);
  const std::vector<engine::InputControlScheme>& controlSchemes() const;
  std::vector<engine::InputBinding> bindings() const;
  bool Contains(const engine::InputAction& action) const;
  // Every action of both maps, "Player" first.
  const std::vector<engine::InputAction*>& GetEnumerator() const;
  auto begin() const { return GetEnumerator().begin(); }
  auto end() const { return GetEnumerator().end(); }
  // Switch every map of the asset on or off.
  void Enable();
  void Disable();
  engine::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  engine::FoundBinding FindBinding(const engine::BindingMask& mask) const;

  PlayerActions Player();
  UIActions UI();

  // Each looks its scheme's index up on the first call and keeps it.
  const engine::InputControlScheme& KeyboardMouseScheme();
  const engine::InputControlScheme& GamepadScheme();
  const engine::InputControlScheme& TouchScheme();
  const engine::InputControlScheme& JoystickScheme();
  const engine::InputControlScheme& XRScheme();

 private:
  friend class PlayerActions;
  friend class UIActions;

  static engine::InputAction& Checked(engine::InputAction* action);
  const engine::InputControlScheme& Scheme(int& cachedIndex, std::string_view name);

  std::unique_ptr<engine::InputActionAsset> asset;
  // "Player"
  engine::InputActionMap* playerMap = nullptr;
  engine::InputAction* playerMove = nullptr;
  engine::InputAction* playerLook = nullptr;
  engine::InputAction* playerAttack = nullptr;
  engine::InputAction* playerInteract = nullptr;
  engine::InputAction* playerCrouch = nullptr;
  engine::InputAction* playerJump = nullptr;
  engine::InputAction* playerPrevious = nullptr;
  engine::InputAction* playerNext = nullptr;
  engine::InputAction* playerSprint = nullptr;
  engine::InputAction* playerClickMouseLeft = nullptr;
  engine::InputAction* playerTouch = nullptr;
  engine::InputAction* playerTouchPosition = nullptr;
  engine::InputAction* playerClickMouseRight = nullptr;
  std::vector<IPlayerActions*> playerCallbacks;  // not owned
  // "UI"
  engine::InputActionMap* uiMap = nullptr;
  engine::InputAction* uiNavigate = nullptr;
  engine::InputAction* uiSubmit = nullptr;
  engine::InputAction* uiCancel = nullptr;
  engine::InputAction* uiPoint = nullptr;
  engine::InputAction* uiClick = nullptr;
  engine::InputAction* uiRightClick = nullptr;
  engine::InputAction* uiMiddleClick = nullptr;
  engine::InputAction* uiScrollWheel = nullptr;
  engine::InputAction* uiTrackedDevicePosition = nullptr;
  engine::InputAction* uiTrackedDeviceOrientation = nullptr;
  std::vector<IUIActions*> uiCallbacks;  // not owned
  // -1 until looked up
  int keyboardMouseSchemeIndex = -1;
  int gamepadSchemeIndex = -1;
  int touchSchemeIndex = -1;
  int joystickSchemeIndex = -1;
  int xrSchemeIndex = -1;
};

#include "MyControl/MyControlIPlayerActions.h"
#include "MyControl/MyControlIUIActions.h"
#include "MyControl/MyControlPlayerActions.h"
#include "MyControl/MyControlUIActions.h"
