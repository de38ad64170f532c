#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../GameTestSupport.h"
#include "Scenes/MenuScene.h"
#include "Scripts/SelectHero.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/backend/headless/TestPlayer.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/PlatformService.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"
#include "engine/store/Scrambler.h"

// The menu scene in a flow world, driven by a player at the mouse. Scene 1 is an empty stand-in, so the
// menu's way into a run can be seen without the run scene.
struct MenuWorld {
  GameTestWorld game{engine::TestWorldOptions::Flow()};
  engine::TestPlayer player{game.test};

  MenuWorld() {
    engine::Localization::Reset();
    engine::Localization::LoadFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
    auto& clips = engine::AudioClipLibrary::Of(game.test.world());
    for (std::string_view name : kMenuClips) clips.Add(engine::MakeClip(std::string(name), 0.2f));
    game.test.world().RegisterScene(0, "Menu", BuildMenuScene);
    game.test.world().RegisterScene(1, "Run", [](engine::Scene&) { engine::NewObject("RunStandIn"); });
  }
  ~MenuWorld() { engine::Localization::Reset(); }

  // Loads the menu and runs its first frame (its set-up).
  void Open() {
    game.test.LoadScene(0);
    game.test.Frame();
  }
  SelectHero& menu() { return *game.test.Get("Menu").GetComponent<SelectHero>(); }
  engine::HeadlessPlatform& platform() { return *engine::PlatformService::Of(game.test.world()).headless(); }
  int activeScene() { return game.test.world().activeScene().buildIndex(); }

  // The save file as the game wrote it, unscrambled.
  std::string SaveText() const {
    std::ifstream file(engine::SaveStore::FilePath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return engine::Scrambler::Apply(bytes, engine::SaveStoreConfiguration::kDefaultSecret);
  }
};
