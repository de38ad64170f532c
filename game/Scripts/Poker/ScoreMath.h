#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

// Nearest integer with halves away from zero (10.5 gives 11, -10.5 gives -11); NaN gives 0 and values
// beyond int saturate.
inline int RoundHalfAwayFromZero(float value) {
  // Written out rather than std::round, which is a library call on the hand's hottest path.
  if (!(std::fabs(value) < 2147483520.0f)) {  // beyond int, or NaN
    if (std::isnan(value)) return 0;
    return value > 0.0f ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  // In double the half is added exactly (a float has 24 significant bits), so truncating toward zero
  // then rounds halves away from it. Branch-free, as halves are common.
  const double widened = value;
  return static_cast<int>(widened + std::copysign(0.5, widened));
}

// A multiplier as the labels write it: its shortest decimal form (2 is "2", one and a half "1.5").
std::string FormatMultiplier(float multiplier);

// The hand label: the translated hand name, ": x" and the multiplier.
std::string ResultLabel(std::string_view handName, float multiplier);
