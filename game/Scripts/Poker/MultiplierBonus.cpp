/*
 * Keeps the listed relics packed at the front of a fixed array, beside a running total that is
 * adjusted when a relic is listed or withdrawn.
 */
#include "Scripts/Poker/MultiplierBonus.h"

#include <algorithm>

void MultiplierBonus::SetExtraMultiplier(float amount, TypeRelic relic) {
  ++revision;
  const int index = IndexOf(relic);
  if (amount > 0.0f && index < 0) {
    if (count == static_cast<int>(entries.size())) return;
    entries[count++] = {relic, amount};
    extraMultiplicator += amount;
  } else if (amount == 0.0f && index >= 0) {
    extraMultiplicator -= entries[index].amount;
    // Later entries move down one place, so the rest keep their listing order.
    std::copy(entries.begin() + index + 1, entries.begin() + count, entries.begin() + index);
    --count;
  }
}

void MultiplierBonus::ClearExtraMultipliers() {
  count = 0;
  extraMultiplicator = 0.0f;
}

int MultiplierBonus::IndexOf(TypeRelic relic) const {
  for (int i = 0; i < count; ++i) {
    if (entries[i].relic == relic) return i;
  }
  return -1;
}
