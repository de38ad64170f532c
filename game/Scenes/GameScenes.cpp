/*
 * Ties each build index to the function that builds its scene.
 */
#include "Scenes/GameScenes.h"

#include "Scenes/MenuScene.h"
#include "Scenes/RunScene.h"
#include "engine/core/World.h"

void RegisterGameScenes(engine::World& world) {
  world.RegisterScene(0, "Menu", BuildMenuScene);
  world.RegisterScene(1, "Run", BuildRunScene);
}
