// The desktop entry point. Until the game's scenes exist this boots an empty world, runs a few frames on
// the real clock and says so.
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/core/World.h"

int main() {
  engine::World world;
  std::cout << "Halvane: the engine runs, but no scene is built yet.\n";
  auto last = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 60; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    auto now = std::chrono::steady_clock::now();
    world.Frame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  std::cout << "Halvane: ran " << engine::Time::frameCount() << " empty frames.\n";
  return 0;
}
