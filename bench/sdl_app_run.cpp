// One whole auto-played run in the real window, as the app plays it: the app's SDL backend with its fonts
// (the CJK face too: the run is played in Chinese), sprites and sounds, the game's scenes, and the
// auto-player's mouse arriving as SDL events. The figure is the process's peak resident memory through the
// run (goal: under 150 MB). Needs a display (run under xvfb-run); skips without one.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AssetFolders.h"
#include "AutoPlay.h"
#include "PlayHost.h"
#include "SteppedWindowOptions.h"
#include "engine/backend/sdl/Backend.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ResourceLocator.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Game seconds per frame, handed to the backend in place of measured time, so a run's pace does
// not depend on the machine.
constexpr double kStep = 0.1;

// The app's window, driven by pushed SDL mouse events.
class WindowHost : public autoplay::PlayHost {
 public:
  // The window id can only be read in the body, once the backend has made its window. FeedPointer,
  // FeedButton and FeedScroll stamp it on their events.
  explicit WindowHost(const std::filesystem::path& folder) : folder_(folder), backend_(world_, Options()) {
    const AssetFolders assets = AssetFolders::FromBuild();
    engine::ResourceLocator::Of(world_).SetRoot(assets.icons());
    window_ = SDL_GetWindowID(backend_.window().native());
  }

  engine::World& world() override { return world_; }
  engine::Vector2 screenSize() const override { return {kWidth, kHeight}; }
  void Frame() override { backend_.Frame(kStep); }
  double step() const override { return kStep; }
  void FeedPointer(engine::Vector2 screen) override {
    // The player's y counts up from the bottom and SDL's down from the top: a y of 700 becomes 720
    // - 700 = 20.
    at_ = {static_cast<int>(screen.x), kHeight - static_cast<int>(screen.y)};
    SDL_Event event{};
    event.motion = SDL_MouseMotionEvent{SDL_MOUSEMOTION, SDL_GetTicks(), window_, 0, 0, at_.x, at_.y, 0, 0};
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&event);
  }
  // Presses at the position last given to FeedPointer, so the pointer has to be moved first.
  void FeedButton(bool down) override {
    SDL_Event event{};
    const Uint32 type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button = SDL_MouseButtonEvent{type,
                                        SDL_GetTicks(),
                                        window_,
                                        0,
                                        SDL_BUTTON_LEFT,
                                        static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                                        1,
                                        0,
                                        at_.x,
                                        at_.y};
    SDL_PushEvent(&event);
  }
  void FeedScroll(engine::Vector2 delta) override {
    SDL_Event event{};
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.timestamp = SDL_GetTicks();
    event.wheel.windowID = window_;
    // The whole-number fields drop the fraction: a delta of 0.5 gives 0 here, while the precise
    // fields below keep it.
    event.wheel.x = static_cast<Sint32>(delta.x);
    event.wheel.y = static_cast<Sint32>(delta.y);
    event.wheel.preciseX = delta.x;
    event.wheel.preciseY = delta.y;
    event.wheel.mouseX = at_.x;
    event.wheel.mouseY = at_.y;
    SDL_PushEvent(&event);
  }
  std::filesystem::path dataFolder() const override { return folder_; }

 private:
  // Static, because it is called while the members are still being built.
  static engine::sdl::BackendOptions Options() {
    return SteppedWindowOptions(AssetFolders::FromBuild(), kWidth, kHeight);
  }

  std::filesystem::path folder_;
  // Must stay above backend_: members are built in this order and destroyed in reverse, so the
  // world is there for the backend's whole life.
  engine::World world_;
  engine::sdl::Backend backend_;
  Uint32 window_ = 0;
  SDL_Point at_{0, 0};
};

// Linux gives ru_maxrss in kilobytes, so 153600 reads as 150 MB. It is a high-water mark that
// never falls, so the figure covers the whole process and not just the last run.
double PeakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_WholeRunInTheWindow(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as none. SkipWithError does not leave the function, so the return is
  // needed to keep the window from being opened.
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY: run under xvfb-run");
    return;
  }
  // The process id keeps benchmarks running at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("halvane-bench-run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int levels = 0;
  uint32_t seed = 1;
  for (auto _ : state) {
    // Each iteration opens and closes its own window and world, inside the measured time; the data
    // folder is shared by them all.
    WindowHost host(folder);
    autoplay::RunOptions options;
    // The three iterations play seeds 1, 2 and 3, so repeated benchmarks play the same runs.
    options.seed = seed++;
    options.language = "Chinese";
    const autoplay::RunReport report = autoplay::PlayRun(options, host);
    levels += report.levelsPlayed;
  }
  std::filesystem::remove_all(folder);
  // Divides the total by the iterations: 30 levels over 3 runs would show as 10.
  state.counters["levels"] = benchmark::Counter(levels, benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = PeakResidentMb();
}
BENCHMARK(BM_WholeRunInTheWindow)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
