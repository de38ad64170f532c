#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/backend/headless/FlowInput.h"
#include "engine/backend/headless/ManualClock.h"
#include "engine/core/World.h"

namespace engine {

struct TestWorldOptions {
  uint32_t seed = 1;
  double step = 1.0 / 60.0;
  bool echoLog = false;
  // A world for flows (see FlowInput): the input devices, the frame driver and the pointer feed installed,
  // one screen of this size for the window, the UI and the camera.
  bool flow = false;
  int screenWidth = 1920;
  int screenHeight = 1080;

  static TestWorldOptions Flow(int width = 1920, int height = 1080) {
    TestWorldOptions options;
    options.flow = true;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
  }
};

// A headless world for tests and tools: manual clock, seeded random, an empty log and a temporary data
// folder that is removed with it; the folder is also the headless platform's private data folder
// (Application::persistentDataPath). Made with TestWorldOptions::Flow, it is also a world for flow tests
// driven by the input devices (TestPlayer).
class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  World& world() { return *world_; }
  ManualClock& clock() { return clock_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // The flow world's input and screen; null unless made for flows.
  FlowInput* flow() { return flow_.get(); }

  void Frame() { world_->Frame(clock_.step()); }
  void Frames(int count);
  // Advances by whole frames until at least this much time has passed.
  void Seconds(double seconds);

  SceneObject* Find(std::string_view path) const { return world_->activeScene().Find(path); }
  // The object at the path; fails the calling test's step with a clear message when it is missing.
  SceneObject& Get(std::string_view path) const;
  void LoadScene(int buildIndex) { world_->LoadSceneNow(buildIndex); }

 private:
  ManualClock clock_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<World> world_;
  std::unique_ptr<FlowInput> flow_;
};

}  // namespace engine
