#pragma once

#include <cstdint>

#include "engine/store/SaveModel.h"

// The sets a run makes, in a fixed, endless order: set i gives one of the run's stored keys (gold, life,
// dice, map nodes, potions, volumes, flags) a value made from i. Both the writer that is killed and the test
// that checks what it left know what the save holds after any set.
namespace RunSets {

// Performs set `index` through the game's stored keys.
void Apply(int64_t index);

// What the save file holds after sets 0 to `index` (nothing for -1), in the store's first-set order.
engine::SaveModel StateAfter(int64_t index);

}  // namespace RunSets
