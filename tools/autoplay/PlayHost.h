#pragma once

#include <filesystem>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace autoplay {

// Where a run is played: a world with its clock and screen, and the mouse a player would move. The
// auto-player plays the same way on a headless world (HeadlessHost) and in a window.
class PlayHost {
 public:
  virtual ~PlayHost() = default;
  virtual engine::World& world() = 0;
  // The screen the pointer moves on, in pixels, origin at the bottom left.
  virtual engine::Vector2 screenSize() const = 0;
  // One step of the clock.
  virtual void Frame() = 0;
  virtual double step() const = 0;
  // What the mouse reports in the next frame.
  virtual void FeedPointer(engine::Vector2 screen) = 0;
  virtual void FeedButton(bool down) = 0;
  virtual void FeedScroll(engine::Vector2 delta) = 0;
  // A folder of the run's own: its save store lives there.
  virtual std::filesystem::path dataFolder() const = 0;
};

}  // namespace autoplay
