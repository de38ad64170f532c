/*
 * Feeds raw mouse, gamepad and touch events into an input system and checks the one pointer state
 * made from them for each frame. Tests queue events and then call the fixture's Frame, which reads
 * the state and closes the frame. The same feed lives through a whole test, so a press in one
 * frame can be followed by its release in a later one.
 */
#include "engine/ui/PointerFeed.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

class PointerFeedTest : public ::testing::Test {
 protected:
  // Next has to read the input before BeginFrame starts a new frame, because the press and release
  // edges and the wheel movement belong to the frame in which they were fed.
  PointerState Frame() {
    const PointerState state = feed.Next(input);
    input.BeginFrame();
    return state;
  }
  InputSystem input;
  PointerFeed feed;
};

TEST_F(PointerFeedTest, MouseMovesAndPresses) {
  input.mouse().FeedPosition({100, 50});
  input.mouse().FeedButton(MouseButton::Left, true);
  PointerState state = Frame();
  EXPECT_EQ(state.position, Vector2(100, 50));
  EXPECT_TRUE(state.present && state.pressed && !state.released && !state.touch);
  EXPECT_FALSE(Frame().pressed);
  input.mouse().FeedButton(MouseButton::Left, false);
  EXPECT_TRUE(Frame().released);
}

TEST_F(PointerFeedTest, PadSouthPressesAtTheMouse) {
  auto pad = input.ConnectGamepad();
  input.mouse().FeedPosition({10, 20});
  pad->FeedButton(GamepadButton::South, true);
  PointerState state = Frame();
  EXPECT_TRUE(state.pressed);
  EXPECT_EQ(state.position, Vector2(10, 20));
  pad->FeedButton(GamepadButton::East, true);  // not the click button
  pad->FeedButton(GamepadButton::South, false);
  EXPECT_TRUE(Frame().released);
}

TEST_F(PointerFeedTest, MouseAndPadMakeOnePress) {
  auto pad = input.ConnectGamepad();
  input.mouse().FeedButton(MouseButton::Left, true);
  EXPECT_TRUE(Frame().pressed);
  pad->FeedButton(GamepadButton::South, true);
  EXPECT_FALSE(Frame().pressed);  // already held
  input.mouse().FeedButton(MouseButton::Left, false);
  EXPECT_FALSE(Frame().released);  // the pad still holds it
  pad->FeedButton(GamepadButton::South, false);
  EXPECT_TRUE(Frame().released);
}

TEST_F(PointerFeedTest, QuickClickWithinAFrameIsBothEdges) {
  input.mouse().FeedButton(MouseButton::Left, true);
  input.mouse().FeedButton(MouseButton::Left, false);
  const PointerState state = Frame();
  EXPECT_TRUE(state.pressed);
  EXPECT_TRUE(state.released);
}

TEST_F(PointerFeedTest, TouchTakesOverWhileAFingerIsDown) {
  input.mouse().FeedPosition({1, 1});
  input.touchscreen().FeedPrimaryTouch(true, {300, 200});
  PointerState state = Frame();
  EXPECT_TRUE(state.touch && state.pressed);
  EXPECT_EQ(state.position, Vector2(300, 200));
  input.touchscreen().FeedPrimaryTouch(false, {310, 200});
  state = Frame();
  EXPECT_TRUE(state.touch && state.released);
  // The frame of the lift still counts as touch, so only this next one falls back to the mouse, at
  // the place fed before the finger came down.
  state = Frame();
  EXPECT_FALSE(state.touch);
  EXPECT_EQ(state.position, Vector2(1, 1));
}

TEST_F(PointerFeedTest, TheWheelOfTheFrameRidesAlongAndEndsWithIt) {
  input.mouse().FeedScroll({0, 1});
  input.mouse().FeedScroll({0.5f, 2});
  // The two wheel events add up by axis: 0 + 0.5 and 1 + 2.
  EXPECT_EQ(Frame().scrollDelta, Vector2(0.5f, 3));
  EXPECT_EQ(Frame().scrollDelta, Vector2(0, 0));
}

}  // namespace
}  // namespace engine::ui
