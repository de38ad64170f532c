// The real `halvane` under the same display: it opens its window, draws its first scene and saves the last
// frame.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenshotImage.h"

namespace smoke {
namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;
};

// The app's path is put in single quotes, but `arguments` is pasted in as it stands: the shell
// splits it, so a caller must quote its own paths. `2>&1` folds stderr into the pipe, so `output`
// holds both streams. An unset HALVANE_APP or a failed popen leaves the exit code at -1, which no
// test here expects.
Outcome RunApp(const std::string& arguments) {
  const char* app = std::getenv("HALVANE_APP");
  Outcome outcome;
  if (app == nullptr) return outcome;
  const std::string command = "'" + std::string(app) + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
  // Runs once the reads have reached end of file. It waits for the child and returns a wait
  // status, not an exit code; WEXITSTATUS has a meaning only after a normal exit, so any other
  // ending becomes -1.
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("HALVANE_APP") == nullptr) GTEST_SKIP() << "HALVANE_APP is not set (ctest sets it)";
  }
};

TEST_F(AppTest, HelpListsTheOptions) {
  const Outcome outcome = RunApp("--help");
  EXPECT_EQ(outcome.exitCode, 0);
  for (const char* option :
       {"--data-dir", "--windowed", "--fullscreen", "--frames", "--screenshot", "--help"}) {
    EXPECT_NE(outcome.output.find(option), std::string::npos) << option;
  }
}

TEST_F(AppTest, BadArgumentsAreRefusedWithTheUsage) {
  const Outcome outcome = RunApp("--frames zero");
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_NE(outcome.output.find("--frames needs a whole number"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("Usage: halvane"), std::string::npos);
}

TEST_F(AppTest, OpensItsWindowAndDrawsTheFirstScene) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') GTEST_SKIP() << "no DISPLAY: run under xvfb-run (ctest does)";
  // The process id keeps two runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("halvane-app-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto shot = folder / "app.png";
  const Outcome outcome = RunApp("--windowed --frames 20 --screenshot '" + shot.string() + "' --data-dir '" +
                                 (folder / "data").string() + "'");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  ScreenshotImage image(shot);
  ASSERT_TRUE(image.loaded()) << outcome.output;
  EXPECT_EQ(image.width(), 1280);
  EXPECT_EQ(image.height(), 720);
  EXPECT_GT(image.DistinctColors(), 8);
  // The test itself makes only `folder`, so a `data` directory inside it shows that the app acted
  // on --data-dir.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace smoke
