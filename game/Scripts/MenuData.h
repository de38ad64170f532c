#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/DiceType.h"

// The main menu's authored settings (assets/data/menu.json): the dice a new run starts with, the
// difficulty steps of the hero selection and the game's store page. The loader refuses a file that breaks
// a rule with DataFileError naming the file and the place.

// One record of the starting deck.
struct StartingDie {
  DiceType type = DiceType::plus;
  int value = 0;
  int cost = 0;

  bool operator==(const StartingDie&) const = default;
};

struct MenuSettings {
  // In record order: entry n is stored as record n.
  std::vector<StartingDie> newRunDice;
  // One localization key per difficulty step, the easiest first.
  std::vector<std::string> difficulties;
  // A plain http(s) link.
  std::string storePage;
};

namespace MenuData {

inline constexpr int kMostStartingDice = 30;
inline constexpr int kMostDieValue = 14;
inline constexpr int kMostDieCost = 20;
inline constexpr int kMostDifficulties = 10;

MenuSettings Parse(std::string_view text, const std::string& source);
MenuSettings Load(const std::filesystem::path& path);
std::filesystem::path Path();

}  // namespace MenuData
