#pragma once

#include "engine/core/World.h"

// The run scene's controller: the map, levels, the hand and board of dice, rounds, the enemies' turn,
// rewards, the shop and the forge. Its operations are spread over MovingDice*.cpp files by topic; members
// are added here as the parts of the run that use them are built.
class MovingDice : public engine::Behaviour<MovingDice> {
 public:
};
