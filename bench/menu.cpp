// The menu's two waits the player feels, headless: a cold start to the menu taking input (a fresh world,
// the text sheets read, scene 0 built and a click on "New run" answered), and a new run from the press to
// the run scene's first frame. Goal: under 300 ms each. Both include every write of the save store, flushed
// to the disk as the game does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/flows/SoundListSupport.h"
#include "../tests/game/GameTestSupport.h"
#include "Scenes/GameScenes.h"
#include "Scripts/SelectHero.h"
#include "engine/backend/headless/TestPlayer.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"

namespace {

using namespace engine;

struct Game {
  GameTestWorld game{TestWorldOptions::Flow()};
  TestPlayer player{game.test};

  Game() {
    Localization::Reset();
    Localization::SetSheetFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
    flow_test::LoadSoundListClips(game.test.world());
    RegisterGameScenes(game.test.world());
  }
  ~Game() { Localization::Reset(); }

  void OpenMenu() {
    game.test.LoadScene(0);
    game.test.Frame();
  }
  SelectHero& menu() { return *game.test.Get("Menu").GetComponent<SelectHero>(); }
};

void BM_ColdStartToTheMenuTakingInput(benchmark::State& state) {
  for (auto _ : state) {
    Game game;
    game.OpenMenu();
    game.player.Click("Canvas/Runs/NewRun");
    if (game.menu().canPress) state.SkipWithError("the menu did not take the click");
  }
}
BENCHMARK(BM_ColdStartToTheMenuTakingInput)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NewRunToTheRunSceneTakingInput(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Game game;
      game.OpenMenu();
      state.ResumeTiming();
      game.player.Click("Canvas/Runs/Tutorial");
      int frames = 0;
      while (game.game.test.world().activeScene().buildIndex() != 1 && frames++ < 60) game.game.test.Frame();
      game.game.test.Frame();  // the run scene's first frame: its set-up has run
      if (game.game.test.world().activeScene().buildIndex() != 1) state.SkipWithError("no run scene");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NewRunToTheRunSceneTakingInput)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
