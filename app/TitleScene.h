#pragma once

namespace engine {
class World;
}

// Scene 0 while the game's own scenes are not part of the build: a title screen that shows the engine at
// work (a background, two figures breathing, embers, the title and a quit button).
void RegisterTitleScene(engine::World& world);
