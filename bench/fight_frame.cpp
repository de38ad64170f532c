// A fight's frame on the headless world, logic only: the run scene with five cards, ten dice on their cells,
// a wave of three enemies and the board scored and previewed again every few frames (goal: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Scenes/RunScene.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"

namespace {

constexpr int kRefreshEvery = 12;

void StoreRun() {
  StoredKeys::Set(StoredKeys::DiceCount, 12);
  for (int n = 0; n < 12; ++n) {
    StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(n % 2 ? DiceType::plus : DiceType::minus));
    StoredKeys::Set(StoredKeys::DiceValue(n), 1 + n % 6);
    StoredKeys::Set(StoredKeys::DiceCost(n), 1);
  }
  StoredKeys::Set(StoredKeys::MapLevel, 0);
  StoredKeys::Set(StoredKeys::MapLevelBackground, 1);
  StoredKeys::Set(StoredKeys::MapLevelStage, 6);  // a wave of three
}

// Every cell takes a copy of a hand die, as ten drops would leave the board.
void FillTheBoard(MovingDice& controller) {
  Dice& handDie = *controller.allDice.front();
  for (const auto& cell : controller.allField) {
    engine::SceneObject& copy = engine::Instantiate(handDie.gameObject(), &cell->transform());
    copy.SetActive(true);
    Dice& die = *copy.GetComponent<Dice>();
    die.inHand = false;
    cell->PutDice(die);
  }
}

void BM_FightFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::TestWorld test(engine::TestWorldOptions::Flow());
  engine::SaveStore::ResetForTests();
  auto configuration = engine::SaveStoreConfiguration::Default(test.dataFolder());
  configuration.syncToDisk = false;
  engine::SaveStore::Start(configuration);
  engine::Localization::Reset();
  engine::Localization::LoadFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
  engine::Localization::SetLanguage("English");
  engine::AudioClipLibrary::Of(test.world()).SetLoader([](const std::string& name) {
    return engine::MakeClip(name, 0.1f);
  });
  StoreRun();
  test.world().RegisterScene(1, "Run", BuildRunScene);
  test.LoadScene(1);
  test.Frames(2);
  MovingDice& controller = *test.Get("Run").GetComponent<MovingDice>();
  controller.typeLevel = MovingDice::TypeLevel::battle;
  controller.StartRoutine(controller.LoadLevelRoutine());
  test.Seconds(5);
  FillTheBoard(controller);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % kRefreshEvery == 0) controller.RefreshBoard(false, true);
    test.Frame();
  }
  state.counters["enemies"] = static_cast<double>(controller.allEnemies.size());
  state.counters["dice on the board"] = controller.CountFilledCells();
  engine::Localization::Reset();
  engine::SaveStore::ResetForTests();
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
