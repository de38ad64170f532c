/*
 * Collects run reports, counts them by result and prints the totals, and also turns one report
 * into text and back so that it can cross a pipe. Add keeps a copy of each report and raises one
 * counter; Print and LastLine work out the other figures from the kept copies when called.
 * EncodeReport and DecodeReport share one line format, in which the first letter names the kind of
 * line and an "E" line closes the report, so the two have to change together.
 */
#include "RunSummary.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

namespace autoplay {
namespace {

// Also the length of kLevelNames and the number of rows Print writes, so a new level needs its
// name here.
constexpr int kMapLevels = 3;
const char* const kLevelNames[kMapLevels] = {"forest", "village", "swamp"};

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The 100.0 makes the sum a floating-point one: 1 of 3 gives "33.3 %". With nothing to divide by
// it gives "-".
std::string Percent(int part, int whole) {
  return whole > 0 ? Fixed(100.0 * part / whole, 1) + " %" : "-";
}

// Reverses RunResultName by trying each result. An unknown word becomes failed, so a garbled
// report counts against the runs instead of passing as a good one.
RunResult ResultNamed(const std::string& name) {
  for (RunResult result : {RunResult::won, RunResult::lost, RunResult::stuck, RunResult::failed}) {
    if (name == RunResultName(result)) return result;
  }
  return RunResult::failed;
}

}  // namespace

std::string RunLine(const RunReport& report) {
  // The map level is held from 0 and shown from 1; the node is shown as it is held.
  std::string line = "seed " + std::to_string(report.seed) + " " + RunResultName(report.result) +
                     " map-level " + std::to_string(report.mapLevel + 1) + " node " +
                     std::to_string(report.node) + " levels " + std::to_string(report.levelsPlayed) +
                     " time " + Fixed(report.gameTime, 1) + " s gold " + std::to_string(report.goldEarned);
  if (!report.stuckOn.empty()) line += " stuck-on " + report.stuckOn;
  return line;
}

void RunSummary::Add(const RunReport& report) {
  reports_.push_back(report);
  switch (report.result) {
    case RunResult::won:
      ++won_;
      break;
    case RunResult::lost:
      ++lost_;
      break;
    case RunResult::stuck:
      ++stuck_;
      break;
    case RunResult::failed:
      ++failed_;
      break;
  }
}

std::string RunSummary::LastLine() const {
  int cleared = 0;
  for (const RunReport& report : reports_) cleared += report.clearedLevel1;
  return "runs " + std::to_string(reports_.size()) + " won " + std::to_string(won_) + " lost " +
         std::to_string(lost_) + " stuck " + std::to_string(stuck_) + " failures " + std::to_string(failed_) +
         " cleared-level-1 " + std::to_string(cleared);
}

void RunSummary::Print(std::ostream& out) const {
  const int runs = static_cast<int>(reports_.size());
  out << "map level   reached   boss beaten\n";
  for (int level = 0; level < kMapLevels; ++level) {
    int reached = 0;
    int beaten = 0;
    for (const RunReport& report : reports_) {
      // Each comparison adds 0 or 1. A beaten boss counts as reaching the next level even if the
      // run ended before entering it: map level 0 with one boss beaten counts as reached in rows 1
      // and 2 and as beaten in row 1.
      reached += report.mapLevel >= level || report.bossesBeaten >= level;
      beaten += report.bossesBeaten > level;
    }
    char row[128];
    std::snprintf(row, sizeof row, "%d %-8s  %7s   %11s\n", level + 1, kLevelNames[level],
                  Percent(reached, runs).c_str(), Percent(beaten, runs).c_str());
    out << row;
  }
  // Without runs there is no first or last element and the means would divide by zero.
  if (runs > 0) {
    std::vector<int> levels;
    double time = 0;
    long gold = 0;
    for (const RunReport& report : reports_) {
      levels.push_back(report.levelsPlayed);
      time += report.gameTime;
      gold += report.goldEarned;
    }
    std::sort(levels.begin(), levels.end());
    // For an even number of runs this is the upper of the two middle values: 4, 6, 9, 12 gives 9.
    out << "run length: levels played min " << levels.front() << " median " << levels[levels.size() / 2]
        << " max " << levels.back() << ", game time mean " << Fixed(time / runs, 0) << " s, gold earned mean "
        << Fixed(static_cast<double>(gold) / runs, 0) << "\n";
  }
  std::map<std::string, int> hands;
  int played = 0;
  for (const RunReport& report : reports_) {
    for (const auto& [hand, count] : report.handsPlayed) {
      hands[hand] += count;
      played += count;
    }
  }
  std::vector<std::pair<int, std::string>> byCount;
  for (const auto& [hand, count] : hands) byCount.emplace_back(count, hand);
  // Sorting through reverse iterators puts the largest count first; equal counts come in reverse
  // order of name.
  std::sort(byCount.rbegin(), byCount.rend());
  out << "hands played (" << played << "):";
  for (const auto& [count, hand] : byCount)
    out << " " << hand << " " << count << " (" << Percent(count, played) << ")";
  out << "\n";
  for (const RunReport& report : reports_) {
    for (const std::string& failure : report.failures) out << "failure: " << failure << "\n";
  }
  out << LastLine() << "\n";
}

std::string EncodeReport(const RunReport& report) {
  std::ostringstream out;
  out << "R " << report.seed << " " << RunResultName(report.result) << " " << report.mapLevel << " "
      << report.node << " " << report.levelsPlayed << " " << Fixed(report.gameTime, 3) << " "
      << report.goldEarned << " " << report.clearedLevel1 << " " << report.bossesBeaten << "\n";
  for (const auto& [hand, count] : report.handsPlayed) out << "H " << hand << " " << count << "\n";
  for (const std::string& failure : report.failures) out << "F " << failure << "\n";
  if (!report.stuckOn.empty()) out << "S " << report.stuckOn << "\n";
  out << "E\n";
  return out.str();
}

// Starts from a blank report, so nothing is left over from an earlier one. True needs both an "R"
// line and the closing "E"; a stream that ends early gives false even if fields were already
// filled.
bool DecodeReport(std::istream& in, RunReport& report) {
  report = RunReport{};
  std::string line;
  bool started = false;
  while (std::getline(in, line)) {
    if (line.size() < 1) continue;
    const char kind = line[0];
    // Drops the letter and the space after it: "S shop" leaves "shop".
    const std::string rest = line.size() > 2 ? line.substr(2) : "";
    if (kind == 'E') return started;
    std::istringstream words(rest);
    if (kind == 'R') {
      std::string result;
      words >> report.seed >> result >> report.mapLevel >> report.node >> report.levelsPlayed >>
          report.gameTime >> report.goldEarned >> report.clearedLevel1 >> report.bossesBeaten;
      report.result = ResultNamed(result);
      started = true;
    } else if (kind == 'H') {
      std::string hand;
      int count = 0;
      // Reads up to the next space, so the name of a hand has to be a single word; failures and
      // the stuck-on text are taken whole and may hold spaces.
      words >> hand >> count;
      report.handsPlayed[hand] = count;
    } else if (kind == 'F') {
      report.failures.push_back(rest);
    } else if (kind == 'S') {
      report.stuckOn = rest;
    }
  }
  return false;
}

}  // namespace autoplay
