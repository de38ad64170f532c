// The battle screen drawn by the SDL backend at 1920 x 1080 (run under xvfb-run; skipped without a display):
// a frame of the run scene in a fight with a wave of three, five cards face up and three dice on the board.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "Scenes/RunScene.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/backend/sdl/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"

namespace {

// The build's generated assets: <build>/assets, next to this program's bench/ folder.
std::filesystem::path GeneratedAssets() {
  // A set variable wins and is used as it stands. Otherwise the path is worked out from the
  // running program: `<build>/bench/program` loses two names and becomes `<build>/assets`.
  if (const char* set = std::getenv("HALVANE_GENERATED_ASSET_DIR")) return set;
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

void BM_SdlBattleScreen(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no DISPLAY: run under xvfb-run -a -s \"-screen 0 1920x1080x24\"");
    return;
  }
  engine::Log::SetEcho(false);
  // The process id keeps two runs at the same time from sharing, and at the end deleting, one save
  // folder.
  const auto data =
      std::filesystem::temp_directory_path() / ("halvane-bench-battle-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::SaveStore::ResetForTests();
  auto configuration = engine::SaveStoreConfiguration::Default(data);
  // The flush to disk is left out so that saves made during a frame do not add the drive's speed
  // to the figure.
  configuration.syncToDisk = false;
  engine::SaveStore::Start(configuration);
  const std::filesystem::path source(HALVANE_ASSET_DIR);
  engine::World world;
  engine::sdl::BackendOptions options;
  options.window.width = 1920;
  options.window.height = 1080;
  options.window.vsync = false;
  options.targetFrameRate = 0;
  options.spriteFolders = {GeneratedAssets() / "icons", source / "sprites"};
  options.soundFolders = {GeneratedAssets() / "sounds", source / "sounds"};
  engine::sdl::Backend backend(world, options);
  engine::ResourceLocator::Of(world).SetRoot(GeneratedAssets() / "icons");
  engine::Localization::Reset();
  engine::Localization::LoadFolder(source / "localization");
  engine::Localization::SetLanguage("English");
  // Seven records, 0 to 6, hold values 1 to 7 at cost 1. They are stored before the scene loads,
  // so they are in place when its objects start.
  StoredKeys::Set(StoredKeys::DiceCount, 7);
  for (int n = 0; n < 7; ++n) {
    StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(DiceType::plus));
    StoredKeys::Set(StoredKeys::DiceValue(n), 1 + n);
    StoredKeys::Set(StoredKeys::DiceCost(n), 1);
  }
  StoredKeys::Set(StoredKeys::MapLevelStage, 6);
  StoredKeys::Set(StoredKeys::MapLevelBackground, 1);
  world.RegisterScene(1, "Run", BuildRunScene);
  world.LoadSceneNow(1);
  // BuildRunScene must make an object named "Run" that carries MovingDice, as both lookups are
  // dereferenced directly.
  MovingDice& controller = *world.activeScene().Find("Run")->GetComponent<MovingDice>();
  controller.typeLevel = MovingDice::TypeLevel::battle;
  controller.StartRoutine(controller.LoadLevelRoutine());
  // 300 frames of 1/60 s give the level routine five seconds of game time, however fast the
  // machine draws them.
  for (int i = 0; i < 60 * 5; ++i) backend.Frame(1.0 / 60);
  for (int slot = 0; slot < 3; ++slot) {
    // Fields 0, 3 and 6 each get a copy of one of the first three dice. The copy is parented to
    // the field first, then handed to PutDice.
    engine::SceneObject& copy = engine::Instantiate(controller.allDice[slot]->gameObject(),
                                                    &controller.allField[slot * 3]->transform());
    controller.allField[slot * 3]->PutDice(*copy.GetComponent<Dice>());
  }
  // Half a second more of game time passes before timing starts, so the frames that follow the
  // placing are not measured.
  for (int i = 0; i < 30; ++i) backend.Frame(1.0 / 60);
  for (auto _ : state) backend.Frame(1.0 / 60);
  state.counters["triangles/frame"] = benchmark::Counter(static_cast<double>(backend.batch().triangleCount()),
                                                         benchmark::Counter::kAvgIterations);
  state.SetLabel(backend.window().rendererName());
  // Language and store are static state shared by the whole process, so they are cleared for
  // whatever runs next. The folder goes last, and a failed delete does not throw.
  engine::Localization::Reset();
  engine::SaveStore::ResetForTests();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_SdlBattleScreen)->Unit(benchmark::kMillisecond);

}  // namespace
