// Taking a die into a drag: from a hand slot (it costs its mana) or from a board cell (it was paid when it
// left the hand), and the click that cycles a plus3 or minus3 die.
#include <string>

#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// Picking up a die replaces it with a copy on the canvas, held in tempDice, that follows the
// pointer. SelectDiceInHand pays mana and hides the slot's die, while SelectDiceOnField empties
// the cell and pays nothing. Both call ReturnDragAtOnce first, so that one drag exists at a time,
// and then MakeDragCopy. The copy's startDice leads back to the hand die, which is how a cancelled
// drag finds what to restore.
void Hide(const engine::Ref<engine::SceneObject>& object) {
  if (object) object->SetActive(false);
}

}  // namespace

void MovingDice::PlayRandomClip(const std::vector<engine::AudioClipPtr>& clips) {
  if (!soundManager || clips.empty()) return;
  soundManager->InstSound(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
}

// Used for the charge and for the refund, which match only while isFirstChipZero stays the same in
// between. Each call that finds the relic also punches its icon.
int MovingDice::ManaOfDieMove(int manaCost) {
  if (TriggerRelic(TypeRelic::firstChipZeroMana, isFirstChipZero) && isFirstChipZero) return 0;
  return manaCost;
}

engine::SceneObject* MovingDice::MakeDragCopy(engine::SceneObject& original, engine::SceneObject* handDie) {
  if (!canvas) {
    engine::Log::Error("the run controller has no canvas for the drag copy; the die is not taken");
    return nullptr;
  }
  engine::SceneObject& copy = engine::Instantiate(original, nullptr, original.transform().position());
  copy.transform().localRotationZ = original.transform().rotationZ();
  Dice* die = copy.GetComponent<Dice>();
  if (die) Hide(die->tipDiscription);
  // Nothing of the copy may catch the pointer: the cells under it must still see it enter and leave.
  for (auto* graphic : copy.GetComponentsInChildren<engine::ui::Graphic>(true))
    graphic->raycastTarget = false;
  // Disabled first, so that a trigger cannot react even if its destruction takes effect later.
  for (auto* trigger : copy.GetComponentsInChildren<engine::ui::EventTrigger>(true)) {
    trigger->SetEnabled(false);
    engine::Destroy(*trigger);
  }
  engine::Transform& canvasTransform = canvas->transform();
  copy.transform().SetParent(&canvasTransform, true);
  // The child count already includes the copy. On a canvas with few children the difference can be
  // negative, and the copy then goes to place 0.
  copy.transform().SetSiblingIndex(std::max(canvasTransform.childCount() - kDragCopyPlaceFromEnd, 0));
  copy.transform().localScale = engine::Vector3::One();
  dragRect = engine::ui::RectTransform::Of(copy);
  if (die) die->startDice = handDie;
  tempDice = &copy;
  // A release kept from an earlier drag would otherwise drop the new die at the next pointer step.
  releasePending = false;
  pendingReleaseCell = nullptr;
  return &copy;
}

void MovingDice::ReturnDragAtOnce() {
  engine::SceneObject* copy = tempDice.get();
  if (!copy) return;
  Dice* die = copy->GetComponent<Dice>();
  if (die && die->startDice) {
    if (auto* image = die->startDice->GetComponent<engine::ui::Image>()) image->SetEnabled(true);
    die->startDice->SetActive(true);
  }
  // A die that cost 2 took the mana from 5 to 3 and brings it back to 5. This also holds for a die
  // lifted from the board, as it returns to the hand.
  if (die) valueMana += ManaOfDieMove(die->manaCost);
  engine::Destroy(*copy);
  tempDice = nullptr;
  dragRect = nullptr;
  releasePending = false;
  pendingReleaseCell = nullptr;
  RefreshBoard(false, false);
}

void MovingDice::SelectDiceInHand(engine::SceneObject* object) {
  if (!object || !IsFightLevel() || !canPlay()) return;
  Dice* die = object->GetComponent<Dice>();
  if (!die || valueMana < die->manaCost) return;
  // A second press while a drag is still under way must not leave the first copy behind.
  ReturnDragAtOnce();
  const int paid = ManaOfDieMove(die->manaCost);
  valueMana -= paid;
  PlayRandomClip(getDice);
  Hide(die->tipDiscription);
  // The copy is made while the hand die is still visible. If that fails, only the mana has to be
  // given back.
  if (!MakeDragCopy(*object, object)) {
    valueMana += paid;
    return;
  }
  dragFromHand = true;
  dragPressPosition = GetPointerScreenPosition();
  if (auto* image = object->GetComponent<engine::ui::Image>()) image->SetEnabled(false);
  object->SetActive(false);
  RefreshBoard(false, false);
}

void MovingDice::SelectDiceOnField(CellField* cell) {
  if (cell && canPlay()) {
    const bool locked = cell->lockedForInstall && cell->lockedForInstall->activeSelf();
    Dice* placed = cell->PlacedDice();
    if (!locked && placed) {
      ReturnDragAtOnce();
      engine::SceneObject& placedObject = placed->gameObject();
      if (MakeDragCopy(placedObject, placed->startDice.get())) {
        // The cell is freed only once the copy exists; without a canvas the die stays placed.
        cell->isEmpty = true;
        dragFromHand = false;
        PlayRandomClip(getDice);
        engine::Destroy(placedObject);
        cell->currentDice = nullptr;
      }
    }
  }
  RefreshBoard(false, true);
}

// ReleaseDrag calls this for the hand die and for its copy, so both step to the same value.
void MovingDice::CheckMoreLess(Dice* die) {
  if (!die || !die->inHand) return;
  if (die->diceType == DiceType::plus3 || die->diceType == DiceType::minus3) die->CycleValue();
}
