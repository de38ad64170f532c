// save_writer <folder> <first set>: starts the save store the way the game does (SaveStoreManager in a
// world whose private data folder is <folder>) and makes the run's sets from <first set> on, reporting each
// finished one as a line "<index>" on stdout, until it is killed or has made kMostSets.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "RunSets.h"
#include "Scripts/Help/SaveStoreManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformService.h"
#include "engine/store/SaveStore.h"

namespace {

constexpr int64_t kMostSets = 200000;  // ends on its own should the killing test be gone

void Report(int64_t index) {
  const std::string line = std::to_string(index) + "\n";
  // One write per report: the reader never sees half a number followed by a later one.
  if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_writer <folder> <first set>\n");
    return 2;
  }
  try {
    engine::Log::SetEcho(true);
    engine::World world;
    engine::PlatformService::Of(world).headless()->SetPersistentDataPath(argv[1]);
    engine::NewObject("SaveStore").AddComponent<SaveStoreManager>();
    if (!engine::SaveStore::IsStarted()) {
      std::fprintf(stderr, "save_writer: the save store did not start\n");
      return 1;
    }
    const int64_t first = std::strtoll(argv[2], nullptr, 10);
    for (int64_t index = first; index < first + kMostSets; ++index) {
      RunSets::Apply(index);
      Report(index);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save_writer: %s\n", error.what());
    return 1;
  }
  return 0;
}
