/*
 * Gives hand-made SDL events to an InputFeeder and reads the outcome from the InputSystem it
 * fills. The feeder learns window size, output size and touch device kind through callbacks, so
 * most tests need neither a window nor SDL's event queue; the game controller test does go through
 * the queue, with a virtual device. "This frame" edges last until BeginFrame, which the tests call
 * themselves to step from one frame to the next.
 */
#include "engine/backend/sdl/InputFeeder.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// A window of 640 x 360 units drawn at 1280 x 720 pixels (a doubled display).
class InputFeederTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }

  // Motion and button events keep their position in different members of the SDL_Event union, so
  // the type decides which is filled; the button is ignored for motion.
  SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x, event.motion.y = y;
    } else {
      event.button.x = x, event.button.y = y, event.button.button = button;
    }
    return event;
  }
  // Only the scancode is set and the layout-dependent key symbol stays 0, so a key can be
  // recognised by its physical place alone.
  SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat;
    return event;
  }
  // Finger positions are fractions of the window from 0 to 1, counted from the top left, unlike
  // the mouse's window units.
  SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x, event.tfinger.y = y;
    return event;
  }

  static constexpr SDL_TouchID kScreen = 1;
  static constexpr SDL_TouchID kPad = 2;
  InputSystem input;
  // The feeder writes into input, so input is declared first: it is built before the feeder and
  // destroyed after it.
  InputFeeder feeder{input,
                     [] {
                       return PixelSize{640, 360};
                     },
                     [] {
                       return PixelSize{1280, 720};
                     },
                     [](SDL_TouchID device) {
                       return device == kScreen ? SDL_TOUCH_DEVICE_DIRECT
                                                : SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE;
                     }};
};

TEST_F(InputFeederTest, MouseCountsOutputPixelsFromTheBottomLeft) {
  EXPECT_TRUE(feeder.Handle(Mouse(SDL_MOUSEMOTION, 10, 20)));
  // Doubled to (20, 40), then turned over in the 720-pixel height: 720 - 40 = 680.
  EXPECT_EQ(input.mouse().position(), Vector2(20, 680));
}

TEST_F(InputFeederTest, MouseButtonsHaveEdgesForOneFrame) {
  feeder.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  EXPECT_TRUE(input.mouse().leftButton().isPressed);
  EXPECT_TRUE(input.mouse().leftButton().wasPressedThisFrame);
  // No motion event came before this: x is 100 * 2 and y is 720 - 200.
  EXPECT_EQ(input.mouse().position(), Vector2(200, 520));  // the press carries its place
  // Starting a frame clears the edges but keeps the held state.
  input.BeginFrame();
  EXPECT_TRUE(input.mouse().leftButton().isPressed);
  EXPECT_FALSE(input.mouse().leftButton().wasPressedThisFrame);
  feeder.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 100));
  EXPECT_TRUE(input.mouse().leftButton().wasReleasedThisFrame);
  feeder.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(input.mouse().rightButton().isPressed);
}

TEST_F(InputFeederTest, KeysByPhysicalKeyWithoutRepeats) {
  feeder.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
  EXPECT_TRUE(input.keyboard().key("a").wasPressedThisFrame);
  input.BeginFrame();
  // The earlier edge was cleared by BeginFrame, so a press seen now could only come from the
  // repeat.
  feeder.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A, 1));  // held down: no new press
  EXPECT_FALSE(input.keyboard().key("a").wasPressedThisFrame);
  feeder.Handle(Key(SDL_KEYUP, SDL_SCANCODE_A));
  EXPECT_FALSE(input.keyboard().key("a").isPressed);
  feeder.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_VOLUMEUP));  // not a key of the keyboard: quietly left out
  // SetUp emptied the log, so this covers the whole test: the unknown key left no warning.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(InputFeederTest, PrimaryTouchOfATouchScreenOnly) {
  feeder.Handle(Finger(SDL_FINGERDOWN, kScreen, 7, 0.25f, 0.5f));
  // A reference, so the later checks see each update without asking again.
  const Touchscreen& touch = input.touchscreen();
  EXPECT_TRUE(touch.primaryTouchPress().wasPressedThisFrame);
  // 0.25 * 1280 = 320, and (1 - 0.5) * 720 = 360 from the bottom.
  EXPECT_EQ(touch.primaryTouchPosition(), Vector2(320, 360));
  feeder.Handle(Finger(SDL_FINGERDOWN, kScreen, 8, 0.9f, 0.9f));  // a second finger is not followed
  feeder.Handle(Finger(SDL_FINGERMOTION, kScreen, 8, 0.8f, 0.8f));
  EXPECT_EQ(touch.primaryTouchPosition(), Vector2(320, 360));
  feeder.Handle(Finger(SDL_FINGERMOTION, kScreen, 7, 0.5f, 0.25f));
  // 0.5 * 1280 = 640, and (1 - 0.25) * 720 = 540.
  EXPECT_EQ(touch.primaryTouchPosition(), Vector2(640, 540));
  EXPECT_TRUE(touch.primaryTouchPress().isPressed);
  feeder.Handle(Finger(SDL_FINGERUP, kScreen, 7, 0.5f, 0.25f));
  EXPECT_FALSE(touch.primaryTouchPress().isPressed);
  EXPECT_TRUE(touch.primaryTouchPress().wasReleasedThisFrame);
  // Once lifted, the next finger down becomes the primary touch.
  input.BeginFrame();
  // Finger 8 was ignored while finger 7 was down; its new press makes it primary. The fraction (0,
  // 1) is the bottom left corner, hence (0, 0).
  feeder.Handle(Finger(SDL_FINGERDOWN, kScreen, 8, 0.0f, 1.0f));
  EXPECT_TRUE(touch.primaryTouchPress().isPressed);
  EXPECT_EQ(touch.primaryTouchPosition(), Vector2(0, 0));
}

TEST_F(InputFeederTest, TouchPadFingersAreNotTouches) {
  // An ordinary finger press; only the device kind reported by the callback keeps it out.
  feeder.Handle(Finger(SDL_FINGERDOWN, kPad, 1, 0.5f, 0.5f));
  EXPECT_FALSE(input.touchscreen().primaryTouchPress().isPressed);
}

TEST_F(InputFeederTest, WheelScrolls) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise field is set and the whole-step y stays 0, so the scroll must come from the
  // former, fraction included.
  wheel.wheel.preciseY = -1.5f;
  feeder.Handle(wheel);
  EXPECT_EQ(input.mouse().scroll(), Vector2(0, -1.5f));
}

TEST_F(InputFeederTest, OtherEventsAreNotInput) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  // Handle returns whether the event was input, so false leaves it to the caller.
  EXPECT_FALSE(feeder.Handle(event));
}

// A virtual game controller, plugged in and out, as SDL reports a real one.
class GamepadHotPlugTest : public InputFeederTest {
 protected:
  void SetUp() override {
    InputFeederTest::SetUp();
    // A fatal failure in SetUp skips the test body, so no test runs without the controller
    // subsystem.
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }
  // The update turns the virtual device's state into queued events, and the loop then hands over
  // all of them. Changes to the device reach the feeder only through this call.
  void Pump() {
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) feeder.Handle(event);
  }
};

TEST_F(GamepadHotPlugTest, PadComesPressesAndGoes) {
  // As many axes and buttons as a full controller has, so the SDL_CONTROLLER_ numbers can serve as
  // raw indices below.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  Pump();
  ASSERT_EQ(feeder.gamepadCount(), 1);
  ASSERT_EQ(input.gamepads().size(), 1u);
  // The shared pointer keeps the pad alive after it leaves input.gamepads(), so connected() can
  // still be asked at the end.
  const std::shared_ptr<Gamepad> pad = input.gamepads()[0];

  // SDL finds a joystick by instance id only if it is open, so a non-null result also shows that
  // the feeder opened it.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  // SDL's vertical axis grows downwards while the stick's y grows upwards, so -32767 must read as
  // about +1.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // up
  Pump();
  EXPECT_TRUE(pad->button(GamepadButton::South).isPressed);
  EXPECT_NEAR(pad->stick(GamepadSide::Left).y, 1.0f, 1e-3);

  SDL_JoystickDetachVirtual(index);
  Pump();
  EXPECT_EQ(feeder.gamepadCount(), 0);
  EXPECT_TRUE(input.gamepads().empty());
  EXPECT_FALSE(pad->connected());
}

}  // namespace
}  // namespace engine::sdl
