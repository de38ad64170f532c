/*
 * Drives the game through a ScreenWindow from a stored run to a fight with dice on its board.
 * LoadRun comes first, since the other steps work on the run scene it loads; EnterFight builds on
 * it, and PlaceDice and PressPlay need the battle canvas. A step that fails throws ScreenError,
 * which ends that screen.
 */
#include "ScreenSteps.h"

#include <algorithm>
#include <vector>

#include "ScreenError.h"
#include "ScreenWindow.h"
#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "StoredRun.h"
#include "engine/ui/RectTransform.h"

namespace screen_steps {

void Require(bool shown, const std::string& what) {
  if (!shown) throw ScreenError(what);
}

// The seconds in the message are cut to a whole number, so a limit of 2.5 reads as 2.
void WaitFor(ScreenWindow& window, const std::function<bool()>& done, double seconds,
             const std::string& what) {
  if (!window.WaitFor(done, seconds)) {
    throw ScreenError(what + " (waited " + std::to_string(static_cast<int>(seconds)) + " s of game time)");
  }
}

MovingDice& LoadRun(ScreenWindow& window, const StoredRun& run) {
  // Stored before the load, because the scene comes up over what the save store holds.
  Store(run);
  window.LoadScene(1);
  MovingDice& controller = window.Run();
  WaitFor(
      window, [&] { return controller.canvasMap && controller.canvasMap->gameObject().activeInHierarchy(); },
      3, "the run scene never showed its map");
  return controller;
}

void EnterLevel(ScreenWindow& window, MovingDice::TypeLevel kind) {
  MovingDice& controller = window.Run();
  controller.typeLevel = kind;
  controller.StartRoutine(controller.LoadLevelRoutine());
  // The fade out of the map and into the level.
  window.Frames(2.4);
}

MovingDice& EnterFight(ScreenWindow& window, const StoredRun& run) {
  MovingDice& controller = LoadRun(window, run);
  EnterLevel(window, MovingDice::TypeLevel::battle);
  WaitFor(
      window, [&] { return controller.canPlay(); }, 8, "the fight never opened play");
  return controller;
}

namespace {

std::string SlotDie(int slot) {
  return "BattleCanvas/Screen/Hand/Slot " + std::to_string(slot) + "/Die";
}

// Two cells to a card: index 5 is cell 1 of card 2.
std::string Cell(int index) {
  return "BattleCanvas/Screen/Board/Card " + std::to_string(index / 2) + "/Cell " + std::to_string(index % 2);
}

// The next free cell, taking the first cell of every card before any second one.
int FreeCell(const MovingDice& controller) {
  // Six cells are tried in the order 0, 2, 4, 1, 3, 5. Null entries are passed over, and -1 means
  // that no cell is free.
  const int cells = static_cast<int>(controller.allField.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int index = pass; index < cells; index += 2) {
      if (controller.allField[index] && controller.allField[index]->isEmpty) return index;
    }
  }
  return -1;
}

}  // namespace

int PlaceDice(ScreenWindow& window, int count) {
  MovingDice& controller = window.Run();
  // The cheapest dice first, so the mana pays for as many as it can.
  std::vector<int> slots;
  // Slot numbers are gathered rather than dice, since the path of a die is built from its slot.
  for (int slot = 0; slot < static_cast<int>(controller.allDice.size()); ++slot) {
    if (controller.allDice[slot] && controller.allDice[slot]->gameObject().activeInHierarchy())
      slots.push_back(slot);
  }
  // A stable sort keeps dice of equal cost in hand order, so the same hand gives the same picks.
  std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
    return controller.allDice[a]->manaCost < controller.allDice[b]->manaCost;
  });
  int placed = 0;
  for (const int slot : slots) {
    if (placed >= count) break;
    Dice* die = controller.allDice[slot].get();
    // Looked up again for each die, as the drags before it may have changed the hand and the mana.
    if (!die || die->manaCost > controller.valueMana) continue;
    const int cell = FreeCell(controller);
    if (cell < 0) break;
    window.Drag(window.PointOf(SlotDie(slot)), window.PointOf(Cell(cell)));
    // Lets the drop play out before the next drag; after 2 s the loop goes on either way.
    window.WaitFor([&] { return controller.canPlay(); }, 2);
    ++placed;
  }
  return placed;
}

void PressPlay(ScreenWindow& window) {
  window.Click("BattleCanvas/Screen/Hand/Play");
}

}  // namespace screen_steps
