/*
 * Builds the flow world from a seed and a step, then turns the player's pointer, button and scroll
 * feeds into reports of that world's mouse.
 */
#include "HeadlessHost.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/input/Mouse.h"

namespace autoplay {
namespace {

engine::TestWorldOptions WorldOptions(uint32_t seed, double step) {
  engine::TestWorldOptions world =
      engine::TestWorldOptions::Flow(HeadlessHost::kWidth, HeadlessHost::kHeight);
  world.seed = seed;
  world.step = step;
  return world;
}

}  // namespace

HeadlessHost::HeadlessHost(uint32_t seed, double step) : test_(WorldOptions(seed, step)), step_(step) {
  // Any name gets a clip 0.1 long, so playing a sound never depends on a file being there.
  engine::AudioClipLibrary::Of(test_.world()).SetLoader([](const std::string& name) {
    return engine::MakeClip(name, 0.1f);
  });
}

void HeadlessHost::FeedPointer(engine::Vector2 screen) {
  test_.flow()->input().mouse().FeedPosition(screen);
}

void HeadlessHost::FeedButton(bool down) {
  test_.flow()->input().mouse().FeedButton(engine::MouseButton::Left, down);
}

void HeadlessHost::FeedScroll(engine::Vector2 delta) {
  test_.flow()->input().mouse().FeedScroll(delta);
}

}  // namespace autoplay
