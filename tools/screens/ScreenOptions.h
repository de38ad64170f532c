#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the command line asks of the screen renderer.
struct ScreenOptions {
  int width = 1920;
  int height = 1080;
  std::string language = "English";
  std::filesystem::path out = "screens";
  // Every screen's run draws its cards, dice and map from this seed.
  uint32_t seed = 20261230;
  // Empty: every screen.
  std::vector<std::string> screens;
  bool list = false;
  bool help = false;

  std::string sizeName() const { return std::to_string(width) + "x" + std::to_string(height); }
};

struct ParsedScreenOptions {
  ScreenOptions options;
  std::string error;  // empty when the arguments are good
};

// Reads the arguments after the program's name. Screen names are checked against `knownScreens`.
ParsedScreenOptions ParseScreenOptions(std::span<const std::string_view> arguments,
                                       const std::vector<std::string>& knownScreens);
std::string ScreenUsageText(const std::vector<std::string>& knownScreens);
