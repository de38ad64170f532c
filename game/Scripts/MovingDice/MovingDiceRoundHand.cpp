// The board emptied and the hand renewed after a round and at a dice reroll: the whole hand, played and
// unplayed dice alike, goes back to the bag and a new hand is drawn at random from the whole bag.
#include <algorithm>

#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/core/Random.h"

namespace {

bool Holds(const std::vector<int>& list, int number) {
  return std::find(list.begin(), list.end(), number) != list.end();
}

}  // namespace

void MovingDice::EmptyBoard() {
  for (const engine::Ref<CellField>& cell : allField) {
    if (!cell) continue;
    cell->isEmpty = true;
    if (cell->currentDice) engine::Destroy(*cell->currentDice);
    cell->currentDice = nullptr;
  }
}

void MovingDice::ReturnHandToBagAndDraw() {
  // A hidden hand view is a die taken this round; it goes back first, in slot order.
  const size_t handSize = diceHand.size();
  for (size_t i = 0; i < allDice.size() && i < handSize; ++i) {
    const engine::Ref<Dice>& view = allDice[i];
    if (view && !view->gameObject().activeSelf()) diceBag.push_back(diceHand[i]);
  }
  std::erase_if(diceHand, [this](int number) { return Holds(diceBag, number); });
  // Dice that leave the hand for good go to neither list.
  std::erase_if(diceHand, [this](int number) { return Holds(playingDices, number); });
  diceBag.insert(diceBag.end(), diceHand.begin(), diceHand.end());
  diceHand.clear();

  for (size_t slot = 0; slot < allDice.size() && !diceBag.empty(); ++slot) {
    const int pick = engine::Random::Range(0, static_cast<int>(diceBag.size()));
    diceHand.push_back(diceBag[pick]);
    diceBag.erase(diceBag.begin() + pick);
  }
}
