// Dropping a dragged die on a board cell, and its way back to the hand slot.
#include <algorithm>

#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Help/TypeWriterEffect.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// A placed die hangs under its cell at this place, over the cell's own first child.
constexpr int kPlacedDieSibling = 1;

}  // namespace

void MovingDice::SetupFieldPosition(engine::SceneObject* cell) {
  hoverCell = cell;
}

void MovingDice::UnsetupFieldPosition() {
  hoverCell = nullptr;
}

// The hovered cell decides the path: with one the die is dropped there, without one it flies back
// to the hand and the cards are not scored again.
void MovingDice::DropDiceOnCell() {
  if (hoverCell) {
    DropDiceOnCellObject(*hoverCell);
  } else if (tempDice) {
    StartRoutine(ReturnDiceToHandRoutine(false));
  }
}

void MovingDice::DropDiceOnCellObject(engine::SceneObject& cellObject) {
  engine::SceneObject* copyObject = tempDice.get();
  CellField* cell = cellObject.GetComponent<CellField>();
  // Leaves before anything is spent, refunded or cleared, so tempDice still holds the die.
  if (!copyObject || !cell) return;
  Dice* copy = copyObject->GetComponent<Dice>();
  if (StoredKeys::Get(StoredKeys::IsTutor)) AdvanceTutorialChips();

  const bool locked = cell->lockedForInstall && cell->lockedForInstall->activeSelf();
  if (!cell->isEmpty || locked) {
    // Back in its slot at once, refunded.
    if (copy && copy->startDice) {
      if (auto* image = copy->startDice->GetComponent<engine::ui::Image>()) image->SetEnabled(true);
      copy->startDice->SetActive(true);
    }
    if (copy) valueMana += ManaOfDieMove(copy->manaCost);
    engine::Destroy(*copyObject);
    tempDice = nullptr;
    dragRect = nullptr;
    // The refund needs the mana display redrawn, but no die was placed, so passing false skips
    // re-applying dice and scoring.
    RefreshBoard(false, false);
    return;
  }

  if (TriggerRelic(TypeRelic::firstChipZeroMana, isFirstChipZero)) {
    // The free die stays on this cell until the play button makes every cell a target again.
    if (auto* image = cellObject.GetComponent<engine::ui::Image>()) image->raycastTarget = false;
    isFirstChipZero = false;
  }
  if (copy) {
    copy->inHand = false;
    cell->PutDice(*copy);
  } else {
    cell->currentDice = copyObject;
    cell->isEmpty = false;
  }
  engine::Transform& placed = copyObject->transform();
  placed.SetParent(&cellObject.transform(), true);
  placed.SetPosition(cellObject.transform().position());
  // The die is already a child here, so childCount includes it: in a cell with no other child the
  // index is min(1, 0) = 0, and with one or more others it is 1.
  placed.SetSiblingIndex(std::min(kPlacedDieSibling, cellObject.transform().childCount() - 1));
  PlayRandomClip(setDice);
  tempDice = nullptr;
  dragRect = nullptr;
  // True makes the cards re-apply their dice and the hand be scored; a fight waiting for the
  // player moves to evaluating first.
  RefreshBoard(false, true);
}

engine::Routine MovingDice::ReturnDiceToHandRoutine(bool refresh) {
  const engine::Ref<engine::SceneObject> copyObject = tempDice;
  Dice* copy = copyObject ? copyObject->GetComponent<Dice>() : nullptr;
  if (copy) copy->ReturnToStart();
  dragRect = nullptr;
  // The mana is refunded at once, but its text changes only in the RefreshBoard after the wait.
  if (copy) valueMana += ManaOfDieMove(copy->manaCost);
  PlayRandomClip(setDice);
  if (copy) {
    copy->inHand = true;
    if (canvas) copy->transform().SetParent(&canvas->transform(), true);
    if (copy->startDice) {
      engine::Tweens::Move(copy->transform(), copy->startDice->transform().position(), timeMove)
          .SetEase(engine::Ease::Linear);
    }
  }
  // Cleared before the wait, so that resuming after timeMove does not wipe the state of a drag
  // begun meanwhile.
  tempDice = nullptr;
  releasePending = false;
  pendingReleaseCell = nullptr;
  co_await engine::Wait(timeMove);
  RefreshBoard(false, refresh);
}

// Each call moves the step on by one, 0 to 1 to 2, even if the chip text is missing; at 2 further
// calls do nothing.
void MovingDice::AdvanceTutorialChips() {
  if (tutorialChipStep == 0) {
    if (tutorialChip_1) tutorialChip_1->DeleteText();
    tutorialChipStep = 1;
  } else if (tutorialChipStep == 1) {
    if (tutorialChip_2) tutorialChip_2->DeleteText();
    tutorialChipStep = 2;
  }
}
