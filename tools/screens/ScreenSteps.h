#pragma once

#include <functional>
#include <string>

#include "Scripts/MovingDice/MovingDice.h"

class ScreenWindow;
struct StoredRun;

// Steps the screens share: a run stored and its scene loaded, a level entered, dice put on the board.
namespace screen_steps {

// Stops the screen with a message unless `shown` holds.
void Require(bool shown, const std::string& what);
// Frames until `done` holds, at most `seconds`; else the screen stops with `what` named.
void WaitFor(ScreenWindow& window, const std::function<bool()>& done, double seconds,
             const std::string& what);

// The run scene over `run`, its map built.
MovingDice& LoadRun(ScreenWindow& window, const StoredRun& run);
// A level of `kind` entered as a map node enters it, until its fade and intro are over.
void EnterLevel(ScreenWindow& window, MovingDice::TypeLevel kind);
// A fight entered and waiting for the player.
MovingDice& EnterFight(ScreenWindow& window, const StoredRun& run);
// Up to `count` hand dice the mana pays for dragged onto free cells, the first cell of each card in turn.
int PlaceDice(ScreenWindow& window, int count);
void PressPlay(ScreenWindow& window);

}  // namespace screen_steps
