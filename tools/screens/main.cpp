// halvane_screens: renders screens and windows of the game in the real SDL window and saves them as PNGs,
// each in a fresh window over a run stored for it.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "AssetFolders.h"
#include "ScreenOptions.h"
#include "ScreenWindow.h"
#include "Screens.h"
#include "engine/core/Log.h"

namespace {

// The game's warnings and errors while a screen came up, named by the screen; its plain lines are dropped.
void ReportLog(const std::string& screen) {
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (line.level == engine::LogLevel::Info) continue;
    std::cerr << "halvane_screens: " << screen << ": "
              << (line.level == engine::LogLevel::Error ? "error" : "warning") << ": " << line.text << "\n";
  }
  engine::Log::Clear();
}

// Brings one screen up and saves it; false (with a line naming the screen) when it could not be.
bool Render(const Screen& screen, const ScreenOptions& options, ScreenWindow& window) {
  const std::filesystem::path file =
      options.out / options.sizeName() / options.language / (screen.name + ".png");
  engine::Log::Clear();
  try {
    window.BeginScreen(screen.name, options.seed);
    screen.bringUp(window);
    window.Capture(file);
  } catch (const std::exception& error) {
    ReportLog(screen.name);
    std::cerr << "halvane_screens: screen \"" << screen.name << "\" (" << options.sizeName() << ", "
              << options.language << "): " << error.what() << "\n";
    return false;
  }
  ReportLog(screen.name);
  std::cout << file.string() << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> names = ScreenNames();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ParsedScreenOptions parsed = ParseScreenOptions(arguments, names);
  if (!parsed.error.empty()) {
    std::cerr << "halvane_screens: " << parsed.error << "\n\n" << ScreenUsageText(names);
    return 2;
  }
  const ScreenOptions& options = parsed.options;
  if (options.help) {
    std::cout << ScreenUsageText(names);
    return 0;
  }
  if (options.list) {
    for (const std::string& name : names) std::cout << name << "\n";
    return 0;
  }
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    std::cerr
        << "halvane_screens: no DISPLAY to open the window on (scripts/render-screens starts an Xvfb)\n";
    return 1;
  }
  // Pictures only: the sounds the screens play go nowhere.
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The game's running commentary stays out of the output; its warnings and errors are reported by screen.
  engine::Log::SetEcho(false);

  const AssetFolders assets = AssetFolders::FromBuild();
  const std::filesystem::path saveFolders =
      std::filesystem::temp_directory_path() / ("halvane-screens-" + std::to_string(::getpid()));
  int failed = 0;
  try {
    ScreenWindow window(assets, options.width, options.height, options.language, saveFolders);
    for (const Screen& screen : AllScreens()) {
      const bool wanted = options.screens.empty() || std::find(options.screens.begin(), options.screens.end(),
                                                               screen.name) != options.screens.end();
      if (wanted && !Render(screen, options, window)) ++failed;
    }
  } catch (const std::exception& error) {
    ReportLog("window");
    std::cerr << "halvane_screens: the window could not be opened: " << error.what() << "\n";
    return 1;
  }
  if (failed > 0) {
    std::cerr << "halvane_screens: " << failed << " screen(s) could not be rendered\n";
    return 1;
  }
  return 0;
}
