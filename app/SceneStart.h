#pragma once

#include <functional>
#include <ostream>

namespace engine {
class World;
}

// Loads scene 0 and runs the frames until the game ends; answers the process's exit code. A scene that
// fails to load, at the start or on a later change, is printed to `errors` as "halvane: <why>" and ends the
// game with 1; so does a build without scene 0.
int RunScenes(engine::World& world, const std::function<void()>& runFrames, std::ostream& errors);
