#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "Scripts/TypeRelic.h"

// The value bonus relics give one card: each relic listed at most once with the amount it gave, in the
// order given. The card scores its value plus the sum of the amounts.
class CardBonus {
 public:
  // A positive amount lists a relic that is not listed yet; 0 withdraws a listed relic's amount; every
  // other call changes nothing (a listed relic keeps its first amount).
  void SetExtraValue(int amount, TypeRelic relic) {
    const int index = IndexOf(relic);
    if (amount > 0 && index < 0) {
      Append(amount, relic);
    } else if (amount == 0 && index >= 0) {
      RemoveAt(index);
    }
  }
  void ClearExtraValue() {
    count = 0;
    sum = 0;
  }

  int ExtraValue() const {
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
  }
  int Count() const { return count; }
  TypeRelic RelicAt(int index) const { return static_cast<TypeRelic>(relics[index]); }
  int AmountAt(int index) const { return amounts[index]; }
  // The amount the relic gave, 0 when it is not listed.
  int AmountOf(TypeRelic relic) const;

  // The badge ("+" and the bonus) shows while the bonus is above 0.
  bool ShowsBadge() const { return ExtraValue() > 0; }

 private:
  int IndexOf(TypeRelic relic) const {
    if (!IsKnownRelic(relic)) return -1;
    for (int i = 0; i < count; ++i) {
      if (relics[i] == static_cast<std::uint8_t>(relic)) return i;
    }
    return -1;
  }
  void Append(int amount, TypeRelic relic);
  void RemoveAt(int index);

  // Every relic can be listed once, so the list never needs more room than there are kinds. Kept
  // compact: the five cards are copied on every evaluation.
  std::array<std::uint8_t, kTypeRelicCount> relics{};
  std::array<int, kTypeRelicCount> amounts{};
  int count = 0;
  // Kept wide: amounts come from stored counts, and their sum must not overflow.
  std::int64_t sum = 0;
};
