/*
 * Sets up a headless world on the process-wide Log and Random, which are reset and seeded before
 * the World is built, so nothing carries over from an earlier test. Frames and Seconds both
 * advance the world through Frame, by the manual clock's step.
 */
#include "engine/backend/headless/TestWorld.h"

#include <unistd.h>
#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PlatformService.h"

namespace engine {
namespace {

std::filesystem::path MakeDataFolder() {
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("halvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // An earlier process with the same pid may have left a folder of this name behind.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

TestWorld::TestWorld(TestWorldOptions options) : clock_(options.step), dataFolder_(MakeDataFolder()) {
  Log::Clear();
  Log::SetEcho(options.echoLog);
  Random::ClearScript();
  Random::InitState(options.seed);
  world_ = std::make_unique<World>();
  PlatformService::Of(*world_).headless()->SetPersistentDataPath(dataFolder_);
  if (options.flow) flow_ = std::make_unique<FlowInput>(*world_, options.screenWidth, options.screenHeight);
}

// The flow input was built on the world, so it goes first. The folder follows once the world is
// gone, and the error_code overload reports a failed removal instead of throwing from the
// destructor.
TestWorld::~TestWorld() {
  flow_.reset();
  world_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
  Random::ClearScript();
  Log::SetEcho(true);
}

void TestWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void TestWorld::Seconds(double seconds) {
  Frames(clock_.FramesFor(seconds));
}

SceneObject& TestWorld::Get(std::string_view path) const {
  SceneObject* found = Find(path);
  if (!found) throw std::runtime_error("no object at '" + std::string(path) + "'");
  return *found;
}

}  // namespace engine
