/*
 * Translates SDL events into calls on the input system's mouse, keyboard, touchscreen and
 * gamepads. Handle picks the device by event type; mouse and finger positions are converted to
 * screen coordinates on the way. Controllers are kept in pads_ under SDL's instance id, from the
 * added event until the removed event or the destructor, and button and axis events for an id not
 * in that map are dropped. The input system is held by reference and is used in the destructor, so
 * it must outlive the feeder.
 */
#include "engine/backend/sdl/InputFeeder.h"

#include <algorithm>
#include <string>

#include "engine/backend/sdl/KeyNames.h"
#include "engine/backend/sdl/ScreenCoordinates.h"
#include "engine/backend/sdl/SdlError.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// Maps face buttons by position, so A is South. A button with no counterpart, such as the guide
// button, gives nullopt, and Handle then feeds nothing.
std::optional<GamepadButton> PadButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

float AxisValue(Sint16 raw) {
  // The raw range is lopsided: 32767 gives exactly 1, while -32768 would give slightly less than
  // -1 and is clamped.
  return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

InputFeeder::InputFeeder(InputSystem& input, const Window& window)
    : InputFeeder(
          input, [&window] { return window.windowSize(); }, [&window] { return window.outputSize(); }) {}

InputFeeder::InputFeeder(InputSystem& input, SizeSource windowSize, SizeSource outputSize,
                         TouchKind touchKind)
    : input_(input),
      windowSize_(std::move(windowSize)),
      outputSize_(std::move(outputSize)),
      touchKind_(touchKind ? std::move(touchKind) : TouchKind(SDL_GetTouchDeviceType)) {}

InputFeeder::~InputFeeder() {
  // Only the input system needs telling here; the SDL controllers are closed when pads_ is
  // destroyed afterwards.
  for (auto& [instance, pad] : pads_) input_.DisconnectGamepad(*pad.device);
}

Vector2 InputFeeder::MousePoint(int x, int y) const {
  // Mouse events come in window units, which can differ from output pixels on a high-density
  // display, so the conversion takes both sizes.
  return WindowPointToScreen(static_cast<float>(x), static_cast<float>(y), windowSize_(), outputSize_());
}

void InputFeeder::AddController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  ControllerPtr controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) {
    Log::Warning(SdlErrorText("sdl: could not open a game controller"));
    return;
  }
  // A device index can shift as pads come and go, while the instance id stays with the connection
  // and is what later button, axis and removal events carry.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
  // SDL counts repeated opens of one controller, so closing this second handle on return leaves
  // the stored one open.
  if (pads_.count(instance) != 0) return;  // SDL reports pads present at start twice
  const char* name = SDL_GameControllerName(controller.get());
  auto device = input_.ConnectGamepad(name != nullptr ? name : "Gamepad");
  Log::Info("sdl: game controller connected: " + device->name());
  pads_.emplace(instance, Pad{std::move(controller), std::move(device)});
}

void InputFeeder::RemoveController(SDL_JoystickID instance) {
  auto found = pads_.find(instance);
  if (found == pads_.end()) return;
  Log::Info("sdl: game controller disconnected: " + found->second.device->name());
  // The device is disconnected before the erase, which drops the feeder's hold on it and closes
  // the SDL controller.
  input_.DisconnectGamepad(*found->second.device);
  pads_.erase(found);
}

void InputFeeder::HandleTouch(const SDL_TouchFingerEvent& finger, bool down, bool up) {
  // Only fingers on a direct device, a touch screen, count; those on a trackpad do not point at a
  // place in the picture.
  if (touchKind_(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives finger positions as fractions from 0 to 1, so the window size is not needed.
  const Vector2 point = TouchPointToScreen(finger.x, finger.y, outputSize_());
  if (down && !primaryFinger_) primaryFinger_ = finger.fingerId;
  // One finger at a time drives the touchscreen. If a second lands while the first is held, it is
  // ignored, and it stays ignored after the first lifts, because only a down event can take the
  // free role.
  if (!primaryFinger_ || *primaryFinger_ != finger.fingerId) return;
  input_.touchscreen().FeedPrimaryTouch(!up, point);
  // The role is given up after the release has been fed; resetting it earlier would lose the
  // finger that the check above compares with.
  if (up) primaryFinger_.reset();
}

// The result says whether the event type belongs to input, not whether anything was fed: a key
// without a name or a button on an unknown pad still returns true.
bool InputFeeder::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input_.mouse().FeedPosition(MousePoint(event.motion.x, event.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // The position goes in before the button, so a click lands where it happened even when no
      // motion event came first.
      input_.mouse().FeedPosition(MousePoint(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_LEFT) input_.mouse().FeedButton(MouseButton::Left, down);
      if (event.button.button == SDL_BUTTON_RIGHT) input_.mouse().FeedButton(MouseButton::Right, down);
      if (event.button.button == SDL_BUTTON_MIDDLE) input_.mouse().FeedButton(MouseButton::Middle, down);
      return true;
    }
    case SDL_MOUSEWHEEL:
      input_.mouse().FeedScroll(Vector2(event.wheel.preciseX, event.wheel.preciseY));
      return true;
    case SDL_FINGERDOWN:
      HandleTouch(event.tfinger, true, false);
      return true;
    case SDL_FINGERMOTION:
      HandleTouch(event.tfinger, false, false);
      return true;
    case SDL_FINGERUP:
      HandleTouch(event.tfinger, false, true);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added event `which` is a device index; for a removed event it is an instance id.
      AddController(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemoveController(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto pad = pads_.find(event.cbutton.which);
      auto button = PadButton(event.cbutton.button);
      if (pad != pads_.end() && button) {
        pad->second.device->FeedButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto pad = pads_.find(event.caxis.which);
      if (pad == pads_.end()) return true;
      Gamepad& device = *pad->second.device;
      SDL_GameController* controller = pad->second.controller.get();
      const auto axis = [controller](SDL_GameControllerAxis which) {
        // An axis event carries one axis, but FeedStick takes both, so the pair is read from the
        // controller's current state.
        return AxisValue(SDL_GameControllerGetAxis(controller, which));
      };
      switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:  // SDL counts down as positive, the pad's sticks count up
          device.FeedStick(GamepadSide::Left,
                           Vector2(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)));
          break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
        case SDL_CONTROLLER_AXIS_RIGHTY:
          device.FeedStick(GamepadSide::Right,
                           Vector2(axis(SDL_CONTROLLER_AXIS_RIGHTX), -axis(SDL_CONTROLLER_AXIS_RIGHTY)));
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
          // A trigger has no negative half, so values below 0 are cut off.
          device.FeedTrigger(GamepadSide::Left, std::max(0.0f, AxisValue(event.caxis.value)));
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
          device.FeedTrigger(GamepadSide::Right, std::max(0.0f, AxisValue(event.caxis.value)));
          break;
        default:
          break;
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats from a held key are swallowed, so holding it feeds a single press.
      if (event.key.repeat != 0) return true;
      const std::string_view name = KeyNameForScancode(event.key.keysym.scancode);
      if (!name.empty()) input_.keyboard().FeedKey(name, event.type == SDL_KEYDOWN);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine::sdl
