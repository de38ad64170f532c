// The input actions the run controller follows, the pointer's position and its press and release.
#include "MyControl/MyControl.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"

// Clicks and touches listen to both performed and canceled, since the press and the release each
// set a flag; the touch position needs only performed.
void MovingDice::SubscribeInput() {
  if (!controls) return;
  auto player = controls->Player();
  // Subscribed in the order the handlers are listed: the left click, the right click, the touch, its place.
  player.ClickMouseLeft().performed.Subscribe([this](const auto& context) { OnClickMouseLeft(context); },
                                              this);
  player.ClickMouseLeft().canceled.Subscribe([this](const auto& context) { OnClickMouseLeft(context); },
                                             this);
  player.ClickMouseRight().performed.Subscribe([this](const auto& context) { OnClickMouseRight(context); },
                                               this);
  player.ClickMouseRight().canceled.Subscribe([this](const auto& context) { OnClickMouseRight(context); },
                                              this);
  player.Touch().performed.Subscribe([this](const auto& context) { OnTouch(context); }, this);
  player.Touch().canceled.Subscribe([this](const auto& context) { OnTouch(context); }, this);
  player.TouchPosition().performed.Subscribe([this](const auto& context) { OnTouchPosition(context); }, this);
}

// 1 means pressed and -1 released. The handler does not return the flag to 0, so IsPressDown or
// IsPressUp keeps answering true while the value stands.
void MovingDice::OnClickMouseLeft(const engine::InputActionContext& context) {
  if (context.performed()) isClickGamepadLeft = 1;
  if (context.canceled()) isClickGamepadLeft = -1;
}

void MovingDice::OnClickMouseRight(const engine::InputActionContext& context) {
  if (context.performed()) isClickGamepadRight = 1;
  if (context.canceled()) isClickGamepadRight = -1;
}

// Shares the left click's flag, so a finger and the left button look the same to IsPressDown and
// IsPressUp.
void MovingDice::OnTouch(const engine::InputActionContext& context) {
  if (context.performed()) isClickGamepadLeft = 1;
  if (context.canceled()) isClickGamepadLeft = -1;
}

// The last place is kept when the finger lifts, so a release can still be located.
void MovingDice::OnTouchPosition(const engine::InputActionContext& context) {
  if (context.performed()) touchPosition = context.ReadValue<engine::Vector2>();
}

void MovingDice::TouchPosition(float x, float y) {
  touchPosition = {x, y};
}

engine::Vector2 MovingDice::GetPointerScreenPosition() const {
  if (engine::Application::isPhone()) return touchPosition;
  return engine::InputSystem::Main().mouse().position();
}

// Divides out the canvas scale: at scale 2 the screen point (800, 600) becomes (400, 300).
engine::Vector2 MovingDice::GetPointerCanvasPosition() const {
  const engine::Vector2 screen = GetPointerScreenPosition();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // Written as a negation so that NaN is caught along with zero and negative scales.
  if (!(scale > 0)) return screen;
  return {screen.x / scale, screen.y / scale};
}

// The polled mouse button is true for one frame only, while the flag from the input actions lasts
// until it changes. On a phone only the flag counts.
bool MovingDice::IsPressDown() const {
  const bool mouse =
      !engine::Application::isPhone() && engine::InputSystem::Main().mouse().leftButton().wasPressedThisFrame;
  return mouse || isClickGamepadLeft == 1;
}

bool MovingDice::IsPressUp() const {
  const bool mouse = !engine::Application::isPhone() &&
                     engine::InputSystem::Main().mouse().leftButton().wasReleasedThisFrame;
  return mouse || isClickGamepadLeft == -1;
}
