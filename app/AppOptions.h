#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the command line asks of the desktop app.
struct AppOptions {
  std::optional<std::filesystem::path> dataDir;
  bool fullscreen = false;
  int frames = 0;  // 0: run until the window closes
  std::filesystem::path screenshot;
  bool help = false;
};

struct ParsedArguments {
  AppOptions options;
  std::string error;  // empty when the arguments are good
};

// Reads the arguments after the program's name. A later --windowed or --fullscreen wins over an earlier one.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments);
std::string UsageText();
