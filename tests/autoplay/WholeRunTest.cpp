// A whole run played from the menu by pointer input: it ends (won or lost) with every invariant kept, and
// the same seed plays the same run again.
#include <gtest/gtest.h>

#include "AutoPlay.h"
#include "RunSummary.h"

namespace autoplay {
namespace {

TEST(WholeRun, EndsCleanAndTheSameSeedPlaysTheSameRun) {
  RunOptions options;
  options.seed = 3;
  const RunReport first = PlayRun(options);
  EXPECT_TRUE(first.result == RunResult::won || first.result == RunResult::lost) << RunLine(first);
  for (const std::string& failure : first.failures) ADD_FAILURE() << failure;
  EXPECT_GT(first.levelsPlayed, 0);
  const RunReport again = PlayRun(options);
  EXPECT_EQ(RunLine(again), RunLine(first));
  EXPECT_EQ(again.handsPlayed, first.handsPlayed);
}

}  // namespace
}  // namespace autoplay
