// Operations of the run that the map, the levels and the rewards bring; until they come, a call is logged
// and changes nothing.
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/core/Log.h"

engine::Routine MovingDice::BuildMapRoutine() {
  co_return;
}

void MovingDice::OpenChestReward() {
  engine::Log::Warning("the chest's relic offer is not available yet");
}

engine::Routine MovingDice::ReturnToMapRoutine() {
  engine::Log::Warning("the way back to the map is not available yet");
  co_return;
}
