#include "Scripts/Poker/CardBonus.h"

#include <algorithm>

void CardBonus::Append(int amount, TypeRelic relic) {
  // Only a relic number outside the kinds could fill the list.
  if (count == kTypeRelicCount || !IsKnownRelic(relic)) return;
  relics[count] = static_cast<std::uint8_t>(relic);
  amounts[count] = amount;
  ++count;
  sum += amount;
}

void CardBonus::RemoveAt(int index) {
  sum -= amounts[index];
  std::copy(relics.begin() + index + 1, relics.begin() + count, relics.begin() + index);
  std::copy(amounts.begin() + index + 1, amounts.begin() + count, amounts.begin() + index);
  --count;
}

int CardBonus::AmountOf(TypeRelic relic) const {
  const int index = IndexOf(relic);
  return index < 0 ? 0 : amounts[index];
}
