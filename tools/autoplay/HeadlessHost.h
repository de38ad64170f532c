#pragma once

#include "PlayHost.h"
#include "engine/backend/headless/TestWorld.h"

namespace autoplay {

// A flow world at 1920×1080 on a manual clock, with made-up clips (the headless world has no sound files):
// what the tool, the tests and the benchmark play on.
class HeadlessHost : public PlayHost {
 public:
  static constexpr int kWidth = 1920;
  static constexpr int kHeight = 1080;

  HeadlessHost(uint32_t seed, double step);

  engine::World& world() override { return test_.world(); }
  engine::Vector2 screenSize() const override { return {kWidth, kHeight}; }
  void Frame() override { test_.Frame(); }
  double step() const override { return step_; }
  void FeedPointer(engine::Vector2 screen) override;
  void FeedButton(bool down) override;
  void FeedScroll(engine::Vector2 delta) override;
  std::filesystem::path dataFolder() const override { return test_.dataFolder(); }

 private:
  engine::TestWorld test_;
  double step_;
};

}  // namespace autoplay
