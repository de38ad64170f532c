/*
 * Builds the input asset from the embedded description, keeps plain pointers to its maps and
 * actions, and forwards the general calls to it. Those pointers are valid only while the asset
 * lives, so Dispose() drops both together. Afterwards Asset() and Checked() turn any use that
 * passes through them into std::logic_error. Control schemes are found by name once and then
 * reached by a cached index.
 */
#include "MyControl/MyControl.h"

#include <stdexcept>

#include "MyControl/MyControlDescription.h"

MyControl::MyControl(engine::InputSystem& system)
    : asset(engine::InputActionAsset::FromJson(MyControlDescription(), system)) {
  // Passing true makes a missing name throw here, so a finished object has no null map or action.
  // Each map must be found before the actions looked up in it. If a lookup throws, the destructor
  // does not run, but the unique_ptr still frees the asset.
  playerMap = asset->FindActionMap("Player", true);
  playerMove = playerMap->FindAction("Move", true);
  playerLook = playerMap->FindAction("Look", true);
  playerAttack = playerMap->FindAction("Attack", true);
  playerInteract = playerMap->FindAction("Interact", true);
  playerCrouch = playerMap->FindAction("Crouch", true);
  playerJump = playerMap->FindAction("Jump", true);
  playerPrevious = playerMap->FindAction("Previous", true);
  playerNext = playerMap->FindAction("Next", true);
  playerSprint = playerMap->FindAction("Sprint", true);
  playerClickMouseLeft = playerMap->FindAction("ClickMouseLeft", true);
  playerTouch = playerMap->FindAction("Touch", true);
  playerTouchPosition = playerMap->FindAction("TouchPosition", true);
  playerClickMouseRight = playerMap->FindAction("ClickMouseRight", true);
  uiMap = asset->FindActionMap("UI", true);
  uiNavigate = uiMap->FindAction("Navigate", true);
  uiSubmit = uiMap->FindAction("Submit", true);
  uiCancel = uiMap->FindAction("Cancel", true);
  uiPoint = uiMap->FindAction("Point", true);
  uiClick = uiMap->FindAction("Click", true);
  uiRightClick = uiMap->FindAction("RightClick", true);
  uiMiddleClick = uiMap->FindAction("MiddleClick", true);
  uiScrollWheel = uiMap->FindAction("ScrollWheel", true);
  uiTrackedDevicePosition = uiMap->FindAction("TrackedDevicePosition", true);
  uiTrackedDeviceOrientation = uiMap->FindAction("TrackedDeviceOrientation", true);
}

MyControl::~MyControl() {
  Dispose();
}

engine::InputActionAsset& MyControl::Asset() const {
  // The forwarding methods below go through this check, so they throw after Dispose() instead of
  // dereferencing null.
  if (!asset) throw std::logic_error("MyControl used after Dispose");
  return *asset;
}

void MyControl::Dispose() {
  // Makes a repeated call harmless, which matters because the destructor calls Dispose() again
  // after an explicit one.
  if (!asset) return;
  asset.reset();
  playerMap = uiMap = nullptr;
  // Each action field has to be in this list. One left out would keep pointing at a freed action,
  // and Checked() would let it through because it is not null. A new action therefore needs an
  // entry here as well as in the constructor.
  for (engine::InputAction** field : {&playerMove,
                                      &playerLook,
                                      &playerAttack,
                                      &playerInteract,
                                      &playerCrouch,
                                      &playerJump,
                                      &playerPrevious,
                                      &playerNext,
                                      &playerSprint,
                                      &playerClickMouseLeft,
                                      &playerTouch,
                                      &playerTouchPosition,
                                      &playerClickMouseRight,
                                      &uiNavigate,
                                      &uiSubmit,
                                      &uiCancel,
                                      &uiPoint,
                                      &uiClick,
                                      &uiRightClick,
                                      &uiMiddleClick,
                                      &uiScrollWheel,
                                      &uiTrackedDevicePosition,
                                      &uiTrackedDeviceOrientation}) {
    *field = nullptr;
  }
  // The callback objects belong to others, so only the lists are emptied and nothing is deleted.
  playerCallbacks.clear();
  uiCallbacks.clear();
}

// Recognises disposal by the null that Dispose() writes into the action fields, so it needs only
// the pointer and can be static.
engine::InputAction& MyControl::Checked(engine::InputAction* action) {
  if (action == nullptr) throw std::logic_error("MyControl used after Dispose");
  return *action;
}

const std::optional<engine::BindingMask>& MyControl::bindingMask() const {
  return Asset().bindingMask();
}
void MyControl::SetBindingMask(std::optional<engine::BindingMask> mask) {
  Asset().SetBindingMask(std::move(mask));
}
const std::optional<std::vector<int>>& MyControl::devices() const {
  return Asset().devices();
}
void MyControl::SetDevices(std::optional<std::vector<int>> deviceIds) {
  Asset().SetDevices(std::move(deviceIds));
}
const std::vector<engine::InputControlScheme>& MyControl::controlSchemes() const {
  return Asset().controlSchemes();
}
std::vector<engine::InputBinding> MyControl::bindings() const {
  return Asset().bindings();
}
bool MyControl::Contains(const engine::InputAction& action) const {
  return Asset().Contains(action);
}
// Returning a reference matters: begin() and end() call this separately, and their iterators must
// come from the same vector for a range loop to work.
const std::vector<engine::InputAction*>& MyControl::GetEnumerator() const {
  return Asset().actions();
}
void MyControl::Enable() {
  Asset().Enable();
}
void MyControl::Disable() {
  Asset().Disable();
}

// By default a missing action is not an error here, unlike in the constructor's lookups.
engine::InputAction* MyControl::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  return Asset().FindAction(nameOrId, throwIfNotFound);
}

engine::FoundBinding MyControl::FindBinding(const engine::BindingMask& mask) const {
  return Asset().FindBinding(mask);
}

MyControl::PlayerActions MyControl::Player() {
  return PlayerActions(*this);
}
MyControl::UIActions MyControl::UI() {
  return UIActions(*this);
}

// cachedIndex is the caller's own field, so the result of the search outlasts the call. An index
// is kept rather than a reference, and the scheme is read from the asset's list each time; even
// with a cached index, a call after Dispose() throws through Asset().
const engine::InputControlScheme& MyControl::Scheme(int& cachedIndex, std::string_view name) {
  if (cachedIndex == -1) cachedIndex = Asset().FindControlSchemeIndex(name);
  // A failed search leaves a negative index and throws. If that index is -1, the next call
  // searches again, since -1 also stands for not looked up yet.
  if (cachedIndex < 0) {
    throw engine::InputLookupError("Cannot find control scheme \"" + std::string(name) + "\" in MyControl");
  }
  return Asset().controlSchemes()[cachedIndex];
}

// Each scheme method passes a separate index field, so one lookup never overwrites another's.
const engine::InputControlScheme& MyControl::KeyboardMouseScheme() {
  return Scheme(keyboardMouseSchemeIndex, "Keyboard&Mouse");
}
const engine::InputControlScheme& MyControl::GamepadScheme() {
  return Scheme(gamepadSchemeIndex, "Gamepad");
}
const engine::InputControlScheme& MyControl::TouchScheme() {
  return Scheme(touchSchemeIndex, "Touch");
}
const engine::InputControlScheme& MyControl::JoystickScheme() {
  return Scheme(joystickSchemeIndex, "Joystick");
}
const engine::InputControlScheme& MyControl::XRScheme() {
  return Scheme(xrSchemeIndex, "XR");
}
