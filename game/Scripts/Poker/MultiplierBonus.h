#pragma once

#include <array>
#include <cstdint>

#include "Scripts/TypeRelic.h"

// The hand's multiplier bonus from relics: each relic listed at most once with its amount. The total is
// kept in single precision and updated by adding and subtracting, as the hand's arithmetic expects.
class MultiplierBonus {
 public:
  // A positive amount lists a relic that is not listed yet; 0 withdraws a listed relic's amount; every
  // other call changes nothing (a listed relic keeps its first amount).
  void SetExtraMultiplier(float amount, TypeRelic relic);
  // Forgets every bonus after the round is played.
  void ClearExtraMultipliers();

  float ExtraMultiplicator() const { return extraMultiplicator; }
  int Count() const { return count; }
  TypeRelic RelicAt(int index) const { return entries[index].relic; }
  float AmountAt(int index) const { return entries[index].amount; }
  bool ShowsBadge() const { return extraMultiplicator > 0.0f; }
  // Counts the SetExtraMultiplier calls, changing or not: the badge is refreshed after each of them, but
  // not after ClearExtraMultipliers.
  std::uint32_t Revision() const { return revision; }

 private:
  struct Entry {
    TypeRelic relic;
    float amount;
  };
  int IndexOf(TypeRelic relic) const;

  std::array<Entry, kTypeRelicCount> entries{};
  int count = 0;
  float extraMultiplicator = 0.0f;
  std::uint32_t revision = 0;
};
