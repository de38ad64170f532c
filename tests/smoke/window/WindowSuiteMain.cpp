// The window suite runs as one CTest test. It fails when any of its tests failed; it reports itself skipped
// (CTest's SKIP_RETURN_CODE) only when nothing failed and some test could not run here, such as without a
// display, so a failing screenshot check is never hidden behind a skip.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (RUN_ALL_TESTS() != 0) return 1;
  return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? HALVANE_SKIPPED_EXIT_CODE : 0;
}
