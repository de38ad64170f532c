#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace autoplay {

// How one run is played.
struct RunOptions {
  uint32_t seed = 1;
  bool tutorial = false;
  // Game time a run may take before it counts as stuck.
  double limitSeconds = 7200;
  // The clock's step: no rule of the game hangs on the frame rate, so a run moves in tenths of a second.
  double step = 0.1;
  // Each action and screen on stderr.
  bool verbose = false;
  // The language of the texts, as the sheets name it.
  std::string language = "English";
};

enum class RunResult { won, lost, stuck, failed };
const char* RunResultName(RunResult result);

// What one run came to.
struct RunReport {
  uint32_t seed = 0;
  RunResult result = RunResult::stuck;
  // Where it ended: map level (0 forest, 1 village, 2 swamp) and node.
  int mapLevel = 0;
  int node = 0;
  int levelsPlayed = 0;
  double gameTime = 0;
  int goldEarned = 0;
  // The first boss was beaten.
  bool clearedLevel1 = false;
  // Map levels whose boss was beaten.
  int bossesBeaten = 0;
  // Hands played, by the hand's name.
  std::map<std::string, int> handsPlayed;
  // Invariant failures (each with seed, frame and screen), and why the run is stuck.
  std::vector<std::string> failures;
  std::string stuckOn;
};

class PlayHost;

// Plays one whole run headless from the main menu by pointer input alone.
RunReport PlayRun(const RunOptions& options);
// The same on the caller's host (a window).
RunReport PlayRun(const RunOptions& options, PlayHost& host);

}  // namespace autoplay
