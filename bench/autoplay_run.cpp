// One whole run auto-played headless, from the menu to its end, as `halvane_autoplay` plays it: the CPU
// time of a run is the figure (goal: under 2 s in the release build).
#include <benchmark/benchmark.h>

#include "AutoPlay.h"

namespace {

void BM_WholeAutoPlayedRun(benchmark::State& state) {
  uint32_t seed = 1;
  int levels = 0;
  for (auto _ : state) {
    autoplay::RunOptions options;
    options.seed = seed++;
    const autoplay::RunReport report = autoplay::PlayRun(options);
    levels += report.levelsPlayed;
    benchmark::DoNotOptimize(report.gameTime);
  }
  state.counters["levels"] = benchmark::Counter(levels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeAutoPlayedRun)->Unit(benchmark::kMillisecond)->Iterations(10)->MeasureProcessCPUTime();

}  // namespace
