/*
 * Turns multipliers into label text.
 */
#include "Scripts/Poker/ScoreMath.h"

#include <charconv>

std::string FormatMultiplier(float multiplier) {
  char buffer[32];
  // to_chars ignores the locale, so the decimal mark is a point in every language.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, multiplier);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string ResultLabel(std::string_view handName, float multiplier) {
  std::string label(handName);
  label += ": x";
  label += FormatMultiplier(multiplier);
  return label;
}
