/*
 * Checks the place of input in a world's frame: what is fed before a frame is seen by that frame
 * alone, and pollers run ahead of actions and component updates. PressWatcher samples the button
 * edge in Update, while a journal shared by pollers, action callback and watcher records who ran
 * first. Both tests work on the shared InputSystem::Main(), so each resets it at the start and at
 * the end to keep a held button from reaching the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/input/InputFrameDriver.h"

using namespace engine;

namespace {

// Writes each frame's Update into the journal, with whether the left button went down in that frame.
class PressWatcher : public Behaviour<PressWatcher> {
 public:
  std::vector<std::string>* journal = nullptr;
  std::vector<bool> pressedThisFrame;

 protected:
  void Update() override {
    const bool pressed = InputSystem::Main().mouse().leftButton().wasPressedThisFrame;
    pressedThisFrame.push_back(pressed);
    if (journal) journal->push_back(pressed ? "update pressed" : "update");
  }
};

TEST(InputFrameDriverTest, EdgesFedBetweenFramesLastExactlyOneFrameAndPollersRunOnceAFrame) {
  TestWorld test;
  InputSystem::Main().Reset();
  auto& driver = test.world().GetService<InputFrameDriver>();
  int polls = 0;
  driver.AddPoller([&] { ++polls; });
  test.world().RegisterScene(0, "T", [](Scene&) { NewObject("W").AddComponent<PressWatcher>(); });
  test.LoadScene(0);
  auto* watcher = test.Get("W").GetComponent<PressWatcher>();

  // Fed after the scene is loaded and before the first frame, so frame one must see the edge and
  // frame two, with the button still held, must not.
  InputSystem::Main().mouse().FeedButton(MouseButton::Left, true);
  test.Frames(2);
  EXPECT_EQ(watcher->pressedThisFrame, (std::vector<bool>{true, false}));
  EXPECT_EQ(polls, 2);
  InputSystem::Main().Reset();
}

TEST(InputFrameDriverTest, PollersFeedTheDevicesBeforeTheActionsAndTheFrameSeeThem) {
  TestWorld test;
  InputSystem::Main().Reset();
  std::vector<std::string> journal;
  auto asset = InputActionAsset::FromJson(
      input_test::Description({input_test::Action("Click", "Button")},
                              {input_test::Binding("Click", "<Mouse>/leftButton")}),
      InputSystem::Main());
  asset->Enable();
  asset->FindAction("Click", true)->performed.Subscribe([&](const InputActionContext&) {
    journal.push_back("performed");
  });
  auto& driver = test.world().GetService<InputFrameDriver>();
  int polls = 0;
  // A backend's pump: the press arrives with the second frame's events.
  driver.AddPoller([&] {
    ++polls;
    journal.push_back("poll " + std::to_string(polls));
    if (polls == 2) InputSystem::Main().mouse().FeedButton(MouseButton::Left, true);
  });
  driver.AddPoller([&] { journal.push_back("second poller"); });
  test.world().RegisterScene(
      0, "T", [&journal](Scene&) { NewObject("W").AddComponent<PressWatcher>().journal = &journal; });
  test.LoadScene(0);
  // Drops anything loading the scene wrote. The poll count is not reset, so "poll 1" below also
  // requires that loading runs no poller.
  journal.clear();

  test.Frames(3);
  // In frame two the press fed by the first poller reaches the action only after the second poller
  // has run, and still before Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"poll 1", "second poller", "update",  // frame 1
                                               "poll 2", "second poller", "performed", "update pressed",
                                               "poll 3", "second poller", "update"}));
  asset->Disable();
  InputSystem::Main().Reset();
}

}  // namespace
