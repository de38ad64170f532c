#include "engine/backend/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(FramePacer, UnlimitedNeverWaits) {
  FramePacer pacer;
  pacer.SetTargetFrameRate(0);
  EXPECT_EQ(pacer.WaitAfterFrame(0), 0);
  EXPECT_EQ(pacer.WaitAfterFrame(0.001), 0);
}

TEST(FramePacer, WaitsForTheRestOfEachFrame) {
  FramePacer pacer;
  pacer.SetTargetFrameRate(50);                           // 20 ms a frame
  EXPECT_EQ(pacer.WaitAfterFrame(1.000), 0);              // the first frame sets the beat
  EXPECT_NEAR(pacer.WaitAfterFrame(1.005), 0.015, 1e-9);  // a 5 ms frame waits 15 ms
  EXPECT_EQ(pacer.WaitAfterFrame(1.052), 0);              // a slow frame does not wait...
  EXPECT_NEAR(pacer.WaitAfterFrame(1.055), 0.005, 1e-9);  // ...and the next keeps the beat
}

TEST(FramePacer, LateFrameDoesNotWait) {
  FramePacer pacer;
  pacer.SetTargetFrameRate(50);
  pacer.WaitAfterFrame(1.000);
  EXPECT_EQ(pacer.WaitAfterFrame(1.030), 0);
}

TEST(FramePacer, AStallStartsTheCountAfresh) {
  FramePacer pacer;
  pacer.SetTargetFrameRate(50);
  pacer.WaitAfterFrame(1.000);
  EXPECT_EQ(pacer.WaitAfterFrame(3.000), 0);
  EXPECT_NEAR(pacer.WaitAfterFrame(3.004), 0.016, 1e-9);  // not racing to catch up on two seconds
}

TEST(FramePacer, VsyncAtTheTargetLeavesPacingToTheDisplay) {
  struct Case {
    int target;
    int vsync;
    bool waits;
  };
  for (const Case& c : {Case{60, 60, false}, Case{60, 59, false}, Case{60, 144, true}, Case{30, 60, true},
                        Case{60, 0, true}}) {
    FramePacer pacer;
    pacer.SetTargetFrameRate(c.target);
    pacer.SetVsyncRate(c.vsync);
    pacer.WaitAfterFrame(1.0);
    EXPECT_EQ(pacer.WaitAfterFrame(1.001) > 0, c.waits) << c.target << " at " << c.vsync;
  }
}

}  // namespace
}  // namespace engine::sdl
