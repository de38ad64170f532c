/*
 * Checks what RunScenes returns and prints when a scene builds, throws or is absent. Each test
 * sets up its scenes in the fixture's world, then Run hands RunScenes a frame loop and a string
 * stream, so that the exit code, the finished frames and the messages can be compared.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "SceneStart.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct SceneStartTest : ::testing::Test {
  TestWorld test;
  std::ostringstream errors;
  int framesRun = 0;

  // framesRun goes up after Frame returns, so a frame left by an exception is not counted.
  int Run(int frames = 3) {
    return RunScenes(
        test.world(),
        [&] {
          for (int i = 0; i < frames; ++i, ++framesRun) test.Frame();
        },
        errors);
  }
};

TEST_F(SceneStartTest, AGoodSceneRunsAndEndsWithZero) {
  test.world().RegisterScene(0, "Menu", [](Scene&) { NewObject("Title"); });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(framesRun, 3);
  EXPECT_EQ(errors.str(), "");
}

TEST_F(SceneStartTest, AFirstSceneThatFailsToBuildIsPrintedAndEndsWithOne) {
  test.world().RegisterScene(0, "Menu",
                             [](Scene&) { throw std::runtime_error("assets/data/map.json:3: bad"); });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(framesRun, 0);
  EXPECT_NE(errors.str().find("halvane: scene 0 (\"Menu\") failed to load"), std::string::npos)
      << errors.str();
  EXPECT_NE(errors.str().find("assets/data/map.json:3: bad"), std::string::npos) << errors.str();
}

TEST_F(SceneStartTest, ALaterSceneThatFailsEndsTheRunWithOne) {
  test.world().RegisterScene(0, "Menu", [](Scene&) { SceneManager::LoadScene(1); });
  test.world().RegisterScene(1, "Run", [](Scene&) { throw std::runtime_error("no hero"); });
  // Ten frames are on offer, yet none finishes: the failed load must end the loop at once.
  EXPECT_EQ(Run(10), 1);
  EXPECT_EQ(framesRun, 0);  // the very first frame changes the scene
  EXPECT_NE(errors.str().find("scene 1 (\"Run\") failed to load: the builder threw: no hero"),
            std::string::npos)
      << errors.str();
}

TEST_F(SceneStartTest, ABuildWithoutSceneZeroEndsWithOne) {
  // No scene is registered here, so the world has nothing under index 0.
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(errors.str(), "halvane: no scene 0 to start with\n");
}

}  // namespace
