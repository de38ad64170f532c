/*
 * Keeps the relic list, its bit mask and both sums in step whenever an entry is added or removed;
 * SetExtraValue checks beforehand that the change is due.
 */
#include "Scripts/Poker/CardBonus.h"

#include <algorithm>
#include <limits>

namespace {

int SaturatedSum(std::int64_t sum) {
  return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}

}  // namespace

void CardBonus::Append(int amount, TypeRelic relic) {
  // Only a relic number outside the kinds could fill the list.
  if (count == kTypeRelicCount || !IsKnownRelic(relic)) return;
  relics[count] = static_cast<std::uint8_t>(relic);
  amounts[count] = amount;
  listedRelics |= BitOf(relic);
  ++count;
  sum += amount;
  extraValue = SaturatedSum(sum);
}

void CardBonus::RemoveAt(int index) {
  // Subtracting from the wide sum stays exact even after the visible bonus was capped.
  sum -= amounts[index];
  extraValue = SaturatedSum(sum);
  // The bit is cleared before the shift below overwrites the relic at this index.
  listedRelics &= ~BitOf(RelicAt(index));
  std::copy(relics.begin() + index + 1, relics.begin() + count, relics.begin() + index);
  std::copy(amounts.begin() + index + 1, amounts.begin() + count, amounts.begin() + index);
  --count;
}

int CardBonus::AmountOf(TypeRelic relic) const {
  const int index = IndexOf(relic);
  return index < 0 ? 0 : amounts[index];
}
