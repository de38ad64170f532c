/*
 * Turns the command line into an AppOptions value and an error text in one pass from left to
 * right. The first fault ends the pass and returns the options gathered so far with a message,
 * which main tests before it looks at an option. The usage text is written by hand beside the
 * parser, so a new option needs both a branch and a line there.
 */
#include "AppOptions.h"

#include "engine/platform/CommandLine.h"

ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
  ParsedArguments parsed;
  AppOptions& options = parsed.options;
  engine::CommandLine line(arguments);
  while (line.Next()) {
    const std::string_view argument = line.Option();
    if (line.IsHelp()) {
      // The loop goes on after this, so a faulty argument later in the line still gives an error
      // instead of the help.
      options.help = true;
    } else if (argument == "--windowed") {
      options.fullscreen = false;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--data-dir") {
      auto folder = line.Value();
      if (!folder) return {options, "--data-dir needs a folder"};
      options.dataDir = std::filesystem::path(*folder);
    } else if (argument == "--screenshot") {
      auto file = line.Value();
      if (!file) return {options, "--screenshot needs a file name"};
      options.screenshot = std::filesystem::path(*file);
    } else if (argument == "--frames") {
      const auto count = line.Value();
      if (!count) return {options, "--frames needs a number of frames"};
      // A count of 0 must be refused here, because 0 in AppOptions::frames stands for no limit.
      const auto frames = engine::PositiveWholeNumber(*count);
      if (!frames)
        return {options, "--frames needs a whole number above 0, not \"" + std::string(*count) + "\""};
      options.frames = *frames;
    } else {
      return {options, "unknown option \"" + std::string(argument) + "\""};
    }
  }
  return parsed;
}

std::string UsageText() {
  return "Usage: halvane [options]\n"
         "\n"
         "  --data-dir DIR     keep the save file in DIR (default: the system's per-user folder)\n"
         "  --windowed         open in a window (the default; F11 or Alt+Enter toggles fullscreen)\n"
         "  --fullscreen       open fullscreen\n"
         "  --frames N         quit after N frames (for tests and tools)\n"
         "  --screenshot FILE  save the last frame as a PNG\n"
         "  --help             show this help\n";
}
