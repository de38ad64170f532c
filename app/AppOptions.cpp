#include "AppOptions.h"

#include <charconv>

ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
  ParsedArguments parsed;
  AppOptions& options = parsed.options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return std::nullopt;
      return arguments[++i];
    };
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--windowed") {
      options.fullscreen = false;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--data-dir") {
      auto folder = value();
      if (!folder) return {options, "--data-dir needs a folder"};
      options.dataDir = std::filesystem::path(*folder);
    } else if (argument == "--screenshot") {
      auto file = value();
      if (!file) return {options, "--screenshot needs a file name"};
      options.screenshot = std::filesystem::path(*file);
    } else if (argument == "--frames") {
      auto count = value();
      if (!count) return {options, "--frames needs a number of frames"};
      int frames = 0;
      auto [end, error] = std::from_chars(count->data(), count->data() + count->size(), frames);
      if (error != std::errc() || end != count->data() + count->size() || frames <= 0) {
        return {options, "--frames needs a whole number above 0, not \"" + std::string(*count) + "\""};
      }
      options.frames = frames;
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
