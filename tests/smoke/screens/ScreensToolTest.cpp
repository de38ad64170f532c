// The screen renderer in the real window (run under xvfb-run; skipped without a display): every screen at
// 1280x720 in English and in a CJK language, the two renders side by side, each picture written and not
// blank.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../window/GameWindowSupport.h"
#include "../window/ScreenshotImage.h"

namespace {

constexpr const char* kSize = "1280x720";

// One run of the tool, started and not yet waited for.
struct Render {
  explicit Render(std::string name) : language(std::move(name)) {}
  std::string language;
  FILE* pipe = nullptr;
  std::string output;
  int status = -1;
};

// The tool's screen list: the subset this build renders, else all it knows.
std::vector<std::string> Screens() {
  std::string names = HALVANE_SCREENS_SUBSET;
  if (names.empty()) {
    FILE* pipe = ::popen((std::string(HALVANE_SCREENS_TOOL) + " --list").c_str(), "r");
    if (!pipe) return {};
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) names += line;
    ::pclose(pipe);
  }
  std::vector<std::string> screens;
  std::istringstream words(names);
  for (std::string name; std::getline(words, name, names.find(',') != std::string::npos ? ',' : '\n');) {
    if (!name.empty()) screens.push_back(name);
  }
  return screens;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
  return joined;
}

TEST(ScreensTool, EveryScreenIsRenderedInALatinAndACjkLanguage) {
  if (!smoke::HasDisplay()) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (ctest does)";
  const std::vector<std::string> screens = Screens();
  ASSERT_GE(screens.size(), 3u);
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("halvane-screens-smoke-" + std::to_string(::getpid()));

  std::vector<Render> renders{Render("English"), Render("Chinese")};
  for (Render& render : renders) {
    const std::string command = std::string(HALVANE_SCREENS_TOOL) + " --size " + kSize + " --language " +
                                render.language + " --out " + out.string() + " --screens " + Joined(screens) +
                                " 2>&1";
    render.pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(render.pipe, nullptr) << command;
  }
  for (Render& render : renders) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, render.pipe)) render.output += buffer;
    render.status = ::pclose(render.pipe);
  }

  for (const Render& render : renders) {
    EXPECT_TRUE(WIFEXITED(render.status) && WEXITSTATUS(render.status) == 0) << render.language << ":\n"
                                                                             << render.output;
    for (const std::string& screen : screens) {
      const std::filesystem::path file = out / kSize / render.language / (screen + ".png");
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      const smoke::ScreenshotImage image(file);
      ASSERT_TRUE(image.loaded()) << file;
      EXPECT_EQ(image.width() * 720, image.height() * 1280) << file;
      EXPECT_GT(image.DistinctColors(), 16) << file << " is blank";
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(out, ignored);
}

}  // namespace
