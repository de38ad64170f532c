#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Help/DataReader.h"
#include "Scripts/Poker/DeckResult.h"
#include "Scripts/TypeRelic.h"
#include "engine/core/Math.h"

class MovingDice;
class CardResult;

// The run's authored settings (assets/data/run.json): the hand multipliers, the hand and mana a level
// starts with, the die's flight time, the cost colours and the hero panel's sub-class texts; and the relic
// kinds' names, descriptions and pictures (assets/data/relics.json). The loaders check what the run relies
// on and refuse a file that breaks a rule with DataFileError naming the file and the place.

struct SubClassTexts {
  std::string name;         // a localization key
  std::string description;  // a localization key
};

struct RunSettings {
  // In the authored order of the hand evaluator (see MultiplierIndexOf).
  std::array<float, kMultiplierCount> multipliers{};
  int startChipsCount = 5;
  int valueMana = 3;
  float timeMove = 0.2f;
  engine::Color noMana;
  engine::Color yesMana;
  // By sub-class, in the order of Hero::WarriorType and Hero::MageType.
  std::vector<SubClassTexts> warriors;
  std::vector<SubClassTexts> mages;
};

struct RelicTexts {
  std::string name;         // a localization key
  std::string description;  // a localization key
  std::string picture;      // a sprite name
};
// By relic kind.
using RelicTable = std::array<RelicTexts, kTypeRelicCount>;

namespace RunData {

inline constexpr int kMostHandSlots = 8;
inline constexpr int kMostMana = 20;
inline constexpr float kMostMultiplier = 100;
// The warrior and mage sub-classes as the settings name them, in their kinds' order.
inline constexpr std::array<std::string_view, 7> kWarriorNames = {
    "rookie", "paladin", "knight", "inquisitor", "shield_carrier", "light_bringer", "dark_knight"};
inline constexpr std::array<std::string_view, 1> kMageNames = {"rookie"};

RunSettings ParseSettings(std::string_view text, const std::string& source);
RunSettings LoadSettings(const std::filesystem::path& path);
std::filesystem::path SettingsPath();

RelicTable ParseRelics(std::string_view text, const std::string& source);
RelicTable LoadRelics(const std::filesystem::path& path);
std::filesystem::path RelicsPath();

// The controller's authored fields, before its first frame.
void Apply(const RunSettings& settings, MovingDice& controller);
void Apply(const RelicTable& relics, MovingDice& controller);
// The evaluator's multiplier list, before its first frame.
void Apply(const RunSettings& settings, CardResult& evaluator);

}  // namespace RunData
