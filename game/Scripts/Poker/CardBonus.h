#pragma once

#include <array>
#include <cstdint>

#include "Scripts/TypeRelic.h"

// The value bonus relics give one card: each relic listed at most once with the amount it gave, in the
// order given. The card scores its value plus the sum of the amounts.
class CardBonus {
 public:
  // A positive amount lists a relic that is not listed yet; 0 withdraws a listed relic's amount; every
  // other call changes nothing (a listed relic keeps its first amount).
  void SetExtraValue(int amount, TypeRelic relic) {
    const bool listed = IsListed(relic);
    if (amount > 0 && !listed) {
      Append(amount, relic);
    } else if (amount == 0 && listed) {
      RemoveAt(IndexOf(relic));
    }
  }
  void ClearExtraValue() {
    count = 0;
    sum = 0;
    extraValue = 0;
    listedRelics = 0;
  }

  // The sum of the amounts, saturated at the largest int.
  int ExtraValue() const { return extraValue; }
  int Count() const { return count; }
  TypeRelic RelicAt(int index) const { return static_cast<TypeRelic>(relics[index]); }
  int AmountAt(int index) const { return amounts[index]; }
  // The amount the relic gave, 0 when it is not listed.
  int AmountOf(TypeRelic relic) const;

  // The badge ("+" and the bonus) shows while the bonus is above 0.
  bool ShowsBadge() const { return ExtraValue() > 0; }

 private:
  static std::uint32_t BitOf(TypeRelic relic) { return std::uint32_t{1} << static_cast<int>(relic); }
  bool IsListed(TypeRelic relic) const { return IsKnownRelic(relic) && (listedRelics & BitOf(relic)) != 0; }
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
  // One bit per listed relic, so most calls need not search the list.
  std::uint32_t listedRelics = 0;
  static_assert(kTypeRelicCount <= 32, "one bit per relic kind");
  // Kept wide: amounts come from stored counts, and their sum must not overflow.
  std::int64_t sum = 0;
  // The saturated sum, kept with it: the hand reads it for every card it scores.
  int extraValue = 0;
};
