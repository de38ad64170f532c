#include <gtest/gtest.h>

#include "engine/backend/headless/TestWorld.h"
#include "engine/input/InputFrameDriver.h"

using namespace engine;

namespace {

class PressWatcher : public Behaviour<PressWatcher> {
 public:
  std::vector<bool> pressedThisFrame;

 protected:
  void Update() override {
    pressedThisFrame.push_back(InputSystem::Main().mouse().leftButton().wasPressedThisFrame);
  }
};

TEST(InputFrameDriverTest, EdgesFedBetweenFramesLastExactlyOneFrameAndPollersRunFirst) {
  TestWorld test;
  InputSystem::Main().Reset();
  auto& driver = test.world().GetService<InputFrameDriver>();
  int polls = 0;
  driver.AddPoller([&] { ++polls; });
  test.world().RegisterScene(0, "T", [](Scene&) { NewObject("W").AddComponent<PressWatcher>(); });
  test.LoadScene(0);
  auto* watcher = test.Get("W").GetComponent<PressWatcher>();

  InputSystem::Main().mouse().FeedButton(MouseButton::Left, true);
  test.Frames(2);
  EXPECT_EQ(watcher->pressedThisFrame, (std::vector<bool>{true, false}));
  EXPECT_EQ(polls, 2);
  InputSystem::Main().Reset();
}

}  // namespace
