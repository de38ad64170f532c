#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Scripts/TypeRelic.h"

// A relic that took effect, for its icon's punch. Hand relics also log their name and the cards;
// the two ace relics, firing when a card value runs past the ace or below the two, have their icon's
// running tweens killed before the punch and log nothing.
struct RelicFiring {
  enum class Kind { HandEffect, ValueOverflow };
  int ownedIndex;  // position in the owned relic list
  TypeRelic relic;
  Kind kind;

  bool operator==(const RelicFiring&) const = default;
};

using RelicFirings = std::vector<RelicFiring>;

// A line for the log (the game passes the engine's log; tests collect the lines).
using LogSink = std::function<void(std::string_view)>;

// An integer draw from `min` to `maxExclusive` (upper bound excluded), as the game's random source draws.
using RandomRange = std::function<int(int min, int maxExclusive)>;
