#pragma once

namespace engine {
class World;
}

// Registers the game's scenes with the world: build index 0 is the main menu, 1 the run. The desktop app
// calls it once at start, before it loads scene 0.
void RegisterGameScenes(engine::World& world);
