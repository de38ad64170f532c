#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "AutoPlay.h"

namespace autoplay {

// One line for a run: seed, result, map level and node reached, levels played, game time, gold earned.
std::string RunLine(const RunReport& report);

// The reports of many runs: win rate per map level, run length, hands played by kind, and a last line
// "runs N won W lost L stuck S failures F cleared-level-1 C".
class RunSummary {
 public:
  void Add(const RunReport& report);
  void Print(std::ostream& out) const;
  // No run failed an invariant and none got stuck.
  bool Clean() const { return stuck_ == 0 && failed_ == 0; }
  std::string LastLine() const;

 private:
  std::vector<RunReport> reports_;
  int won_ = 0;
  int lost_ = 0;
  int stuck_ = 0;
  int failed_ = 0;
};

// A report as text lines for a pipe between processes, and back.
std::string EncodeReport(const RunReport& report);
// Reads one encoded report from the stream; false at its end.
bool DecodeReport(std::istream& in, RunReport& report);

}  // namespace autoplay
