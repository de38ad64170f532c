#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/backend/sdl/Handles.h"
#include "engine/backend/sdl/Window.h"
#include "engine/input/InputSystem.h"

namespace engine::sdl {

// Turns SDL's events into the engine's devices: the mouse (bottom-left origin, output pixels), the primary
// touch of direct touch devices (a screen, never a touch pad), game controllers as they come and go, and the
// keyboard by physical key.
class InputFeeder {
 public:
  // The window's size in window units and in output pixels, asked at each event.
  using SizeSource = std::function<PixelSize()>;
  // Tells a touch screen from a touch pad; SDL's own answer unless a test sets one.
  using TouchKind = std::function<SDL_TouchDeviceType(SDL_TouchID)>;

  InputFeeder(InputSystem& input, const Window& window);
  InputFeeder(InputSystem& input, SizeSource windowSize, SizeSource outputSize, TouchKind touchKind = {});
  ~InputFeeder();
  InputFeeder(const InputFeeder&) = delete;
  InputFeeder& operator=(const InputFeeder&) = delete;

  // True when the event was one of input.
  bool Handle(const SDL_Event& event);
  int gamepadCount() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    ControllerPtr controller;
    std::shared_ptr<Gamepad> device;
  };

  void AddController(int deviceIndex);
  void RemoveController(SDL_JoystickID instance);
  void HandleTouch(const SDL_TouchFingerEvent& finger, bool down, bool up);
  Vector2 MousePoint(int x, int y) const;

  InputSystem& input_;
  SizeSource windowSize_;
  SizeSource outputSize_;
  TouchKind touchKind_;
  std::map<SDL_JoystickID, Pad> pads_;
  std::optional<SDL_FingerID> primaryFinger_;
};

}  // namespace engine::sdl
