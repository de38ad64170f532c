// Kills a process that is writing the save store, at random moments, many times over, and checks after each
// kill that the save reads back whole: the state before the set that was running, or the one after it.
// The only test of the suite that waits on the wall clock: the moment of each kill is a random wait of a
// few milliseconds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "RunSets.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveModelReader.h"
#include "engine/store/SaveStoreConfiguration.h"
#include "engine/store/Scrambler.h"

namespace {

namespace fs = std::filesystem;

int KillCount() {
  const char* value = std::getenv("HALVANE_STORE_KILLS");
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : 50;
}

struct KillOutcome {
  int64_t lastReported = -1;  // the last set the writer said was finished
  bool killedBySignal = false;
  std::string problem;
};

// Reads every full line the writer sent; answers the last number.
int64_t LastReport(const std::string& output) {
  int64_t last = -1;
  size_t start = 0;
  for (size_t end = output.find('\n'); end != std::string::npos; end = output.find('\n', start)) {
    last = std::stoll(output.substr(start, end - start));
    start = end + 1;
  }
  return last;
}

// Starts the writer at set `first`, waits for its first report, then a random few milliseconds, and kills it.
KillOutcome RunAndKill(const fs::path& folder, int64_t first, std::mt19937& random) {
  KillOutcome outcome;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    outcome.problem = "no pipe";
    return outcome;
  }
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(4);
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    const std::string firstText = std::to_string(first);
    ::execl(HALVANE_SAVE_WRITER, HALVANE_SAVE_WRITER, folder.c_str(), firstText.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(5);
  }
  ::close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  // Blocks until the writer has finished its first set (or died).
  while (output.find('\n') == std::string::npos) {
    const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (count <= 0) break;
    output.append(buffer, static_cast<size_t>(count));
  }
  std::uniform_int_distribution<int> microseconds(0, 4000);
  std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<size_t>(count));
  ::close(pipeEnds[0]);
  outcome.killedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!outcome.killedBySignal)
    outcome.problem = "the writer ended by itself (status " + std::to_string(status) + ")";
  outcome.lastReported = LastReport(output);
  return outcome;
}

engine::SaveModel ReadSaveFile(const fs::path& file) {
  const auto secret = engine::SaveStoreConfiguration::Default({}).secret;
  return engine::SaveModelReader::Read(engine::Scrambler::Apply(engine::AtomicFile::Read(file), secret));
}

TEST(StoreKillTest, EveryKillLeavesTheStateBeforeOrAfterTheRunningSet) {
  const fs::path folder = fs::temp_directory_path() / ("halvane-kill-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path save = folder / std::string(engine::SaveStoreConfiguration::kFileName);
  std::mt19937 random(std::random_device{}());
  const int kills = KillCount();
  int64_t next = 0;  // the first set of the next writer
  int killsInsideAWrite = 0;

  for (int kill = 0; kill < kills; ++kill) {
    const KillOutcome outcome = RunAndKill(folder, next, random);
    ASSERT_TRUE(outcome.problem.empty()) << "kill " << kill << ": " << outcome.problem;
    ASSERT_GE(outcome.lastReported, next) << "kill " << kill << ": the writer never finished a set";
    if (fs::exists(fs::path(save.string() + ".tmp"))) ++killsInsideAWrite;

    engine::SaveModel held;
    ASSERT_NO_THROW(held = ReadSaveFile(save)) << "kill " << kill << ": the save does not read back";
    const int64_t before = outcome.lastReported;
    int64_t holds = -2;
    if (held == RunSets::StateAfter(before)) holds = before;
    if (held == RunSets::StateAfter(before + 1)) holds = before + 1;
    ASSERT_NE(holds, -2) << "kill " << kill << ": the save holds neither the state after set " << before
                         << " nor after set " << before + 1;

    // The store itself starts on it without setting it aside, and reads the values back.
    engine::KeyValueStore store;
    std::string loadError;
    auto configuration = engine::SaveStoreConfiguration::Default(folder);
    configuration.onLoadError = [&loadError](const std::string& reason) { loadError = reason; };
    store.Start(configuration);
    EXPECT_EQ(loadError, "") << "kill " << kill;
    EXPECT_EQ(store.GetInt("Gold", -1), RunSets::StateAfter(holds).integers.front().value) << "kill " << kill;
    next = holds + 1;
  }
  EXPECT_FALSE(fs::exists(folder / "Halvane.unreadable.txt"));
  std::printf("%d kills survived; %d landed while a temporary file was being written; %lld sets made\n",
              kills, killsInsideAWrite, static_cast<long long>(next));
  fs::remove_all(folder);
}

}  // namespace
