#pragma once

#include "engine/backend/headless/TestWorld.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"

// A headless world whose save store lives in the world's temporary data folder, fresh for each test.
struct GameTestWorld {
  engine::TestWorld test;

  explicit GameTestWorld(engine::TestWorldOptions options = {}) : test(options) {
    engine::SaveStore::ResetForTests();
    auto configuration = engine::SaveStoreConfiguration::Default(test.dataFolder());
    configuration.syncToDisk = false;  // tests need the bytes, not the disk's promise
    engine::SaveStore::Start(configuration);
  }
  ~GameTestWorld() { engine::SaveStore::ResetForTests(); }

  // Builds scene 0 with the given builder and loads it.
  template <typename Builder>
  void Build(Builder builder) {
    test.world().RegisterScene(0, "Test", [builder](engine::Scene& scene) { builder(scene); });
    test.LoadScene(0);
  }
};
