// The report of a run crosses a pipe between processes whole, and the summary's last line is the one CI
// and the balance table read.
#include <gtest/gtest.h>

#include <sstream>

#include "RunSummary.h"

namespace autoplay {
namespace {

// Everything but the seed and the result is fixed, so samples made with equal arguments match, and
// totals over several samples are plain multiples.
RunReport Sample(uint32_t seed, RunResult result) {
  RunReport report;
  report.seed = seed;
  report.result = result;
  report.mapLevel = 1;
  report.node = 14;
  report.levelsPlayed = 21;
  report.gameTime = 612.5;
  report.goldEarned = 230;
  report.bossesBeaten = 1;
  report.clearedLevel1 = true;
  report.handsPlayed = {{"Pair", 12}, {"FullHouse", 2}};
  return report;
}

TEST(RunReport, CrossesAPipeWhole) {
  RunReport stuck = Sample(9, RunResult::stuck);
  stuck.stuckOn = "reward";
  stuck.failures = {"seed 9 frame 3 screen map: gold -1 below 0", "seed 9 frame 4 screen map: another"};
  // Two reports lie back to back, the second with a stuck screen and failures, so the first decode
  // must stop exactly where the second report begins.
  std::istringstream pipe(EncodeReport(Sample(8, RunResult::won)) + EncodeReport(stuck));
  RunReport first, second, none;
  ASSERT_TRUE(DecodeReport(pipe, first));
  ASSERT_TRUE(DecodeReport(pipe, second));
  // With both reports consumed, the decoder answers false, which is how a reader can tell that the
  // stream has ended.
  EXPECT_FALSE(DecodeReport(pipe, none));
  EXPECT_EQ(RunLine(first), RunLine(Sample(8, RunResult::won)));
  EXPECT_EQ(first.handsPlayed, Sample(8, RunResult::won).handsPlayed);
  EXPECT_EQ(second.result, RunResult::stuck);
  EXPECT_EQ(second.stuckOn, "reward");
  EXPECT_EQ(second.failures, stuck.failures);
}

TEST(RunSummary, LastLineCountsEachOutcome) {
  RunSummary summary;
  summary.Add(Sample(1, RunResult::won));
  summary.Add(Sample(2, RunResult::lost));
  RunReport early = Sample(3, RunResult::lost);
  // Three of the four runs keep the sample's true, hence cleared-level-1 3 below.
  early.clearedLevel1 = false;
  summary.Add(early);
  // Lost runs leave the summary clean; the stuck one added next does not.
  EXPECT_TRUE(summary.Clean());
  summary.Add(Sample(4, RunResult::stuck));
  EXPECT_FALSE(summary.Clean());
  EXPECT_EQ(summary.LastLine(), "runs 4 won 1 lost 2 stuck 1 failures 0 cleared-level-1 3");
  std::ostringstream printed;
  summary.Print(printed);
  // Hands add up over the runs: 4 samples of 12 pairs give 48.
  EXPECT_NE(printed.str().find("Pair 48"), std::string::npos) << printed.str();
  // Cutting from the last "runs " to the end also proves that nothing is printed after that line.
  EXPECT_EQ(printed.str().substr(printed.str().rfind("runs ")), summary.LastLine() + "\n");
}

}  // namespace
}  // namespace autoplay
