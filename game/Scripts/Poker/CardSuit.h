#pragma once

#include <array>
#include <string_view>

// A card's suit. A deal draws only the first four; Any and None show no face and score nothing.
enum class CardSuit : int { Hearts, Diamonds, Spades, Clubs, Any, None };

inline constexpr int kCardSuitCount = 6;
inline constexpr int kDealtSuitCount = 4;

inline constexpr std::array<std::string_view, kCardSuitCount> kCardSuitNames = {
    "Hearts", "Diamonds", "Spades", "Clubs", "Any", "None"};

constexpr bool IsKnownCardSuit(CardSuit suit) {
  return static_cast<int>(suit) >= 0 && static_cast<int>(suit) < kCardSuitCount;
}

// The member name, as the card log lines write it ("14_Hearts").
constexpr std::string_view CardSuitName(CardSuit suit) {
  return IsKnownCardSuit(suit) ? kCardSuitNames[static_cast<int>(suit)] : std::string_view("unknown");
}
