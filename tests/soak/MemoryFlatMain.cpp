// Fifty whole runs in one process: the memory the process holds must not grow from run to run. Prints the
// resident size after each run; fails when the last runs hold more than a small margin over the early ones
// (the first runs fill caches that stay: sheets, fonts' measures, the pool).
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "AutoPlay.h"

namespace {

constexpr int kRuns = 50;
// Runs before this one may still fill what the process keeps for good.
constexpr int kSettledAfter = 10;
constexpr double kMostGrowthMb = 8;

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main() {
#ifdef HALVANE_SKIP_MEMORY_CHECK
  // AddressSanitizer holds freed blocks in its quarantine: the resident size says nothing about leaks there
  // (LeakSanitizer checks those at exit).
  std::cout << "skipped under the sanitizers\n";
  return 77;
#endif
  double settled = 0;
  double last = 0;
  for (int run = 1; run <= kRuns; ++run) {
    autoplay::RunOptions options;
    options.seed = static_cast<uint32_t>(run);
    const autoplay::RunReport report = autoplay::PlayRun(options);
    last = ResidentMb();
    std::printf("run %2d seed %u %-6s resident %.1f MB\n", run, report.seed,
                autoplay::RunResultName(report.result), last);
    if (run == kSettledAfter) settled = last;
  }
  const double growth = last - settled;
  std::printf("growth from run %d to run %d: %.1f MB (at most %.1f)\n", kSettledAfter, kRuns, growth,
              kMostGrowthMb);
  return growth <= kMostGrowthMb ? 0 : 1;
}
