/*
 * Loads scene 0, then hands control to the caller's frame loop; a SceneLoadError from either
 * becomes exit code 1, and other exceptions pass to the caller.
 */
#include "SceneStart.h"

#include "engine/core/SceneLoadError.h"
#include "engine/core/World.h"

int RunScenes(engine::World& world, const std::function<void()>& runFrames, std::ostream& errors) {
  if (!world.HasScene(0)) {
    errors << "halvane: no scene 0 to start with\n";
    return 1;
  }
  try {
    world.LoadSceneNow(0);
    runFrames();
  } catch (const engine::SceneLoadError& error) {
    errors << "halvane: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
