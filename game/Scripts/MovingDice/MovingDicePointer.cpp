// The frame's pointer step: the 2D world under the pointer answers presses on chests, mimics and potions;
// the dragged die follows the pointer and is dropped or sent back when it is let go. Presses on the UI
// reach their operations through the UI's own buttons and pointer events.
#include <algorithm>
#include <string>

#include "Scripts/CellField.h"
#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/PickUp.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpaces.h"
#include "engine/world2d/BoxCollider2D.h"
#include "engine/world2d/Physics2D.h"

namespace {

void DisableBoxCollider(engine::SceneObject& object) {
  if (auto* collider = object.GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
}

void ShowChild(engine::SceneObject& parent, int index, bool shown) {
  if (index < parent.childCount()) parent.GetChild(index)->SetActive(shown);
}

// A press on a UI element belongs to the UI, not to what lies on the field behind it.
bool PointerOverUi() {
  const auto* events = engine::World::Current().FindService<engine::ui::EventSystem>();
  return events && events->IsPointerOverUi();
}

}  // namespace

void MovingDice::RaycastPointer() {
  const engine::Vector3 world = engine::ui::ScreenToWorldPoint(GetPointerScreenPosition(), 0);
  pointerHit = engine::Physics2D::Raycast(world.xy(), {0, 0}, rayDistance);
}

void MovingDice::PointerStep() {
  RaycastPointer();
  if (IsPressDown() && pointerHit && !PointerOverUi()) {
    engine::SceneObject& hit = pointerHit.collider->gameObject();
    if (hit.tag == "Mimic") {
      PressMimic(hit);
    } else if (hit.tag == "Chest") {
      PressChest(hit);
    } else if (hit.tag == "Potion") {
      PressPotion(hit);
    }
  }

  if (!tempDice) {
    dragRect = nullptr;
    releasePending = false;
    return;
  }
  if (!canPlay()) {
    // The die waits where it is. A release is kept (never lost) while the board is being scored, and acted
    // on when play opens; in any longer block the die goes back to its slot at once.
    if (!releasePending && IsPressUp()) {
      isClickGamepadLeft = 0;
      if (fightPhase == FightPhase::evaluating || fightPhase == FightPhase::startOfRoundEvaluation ||
          fightPhase == FightPhase::startOfRoundScoring) {
        releasePending = true;
        pendingReleaseCell = hoverCell;
      } else {
        StartRoutine(ReturnDiceToHandRoutine(false));
      }
    }
    return;
  }
  if (releasePending) {
    releasePending = false;
    engine::Ref<engine::SceneObject> cell = pendingReleaseCell;
    pendingReleaseCell = nullptr;
    ReleaseDrag(cell.get());
    return;
  }
  if (dragRect) engine::ui::SetScreenPosition(*dragRect, GetPointerScreenPosition());
  if (!IsPressUp()) return;
  isClickGamepadLeft = 0;
  ReleaseDrag(hoverCell.get());
}

void MovingDice::ReleaseDrag(engine::SceneObject* cellObject) {
  // Let go on its own slot without moving: a click on the hand die, which cycles a plus3 or minus3 die.
  const engine::Vector2 moved = GetPointerScreenPosition() - dragPressPosition;
  if (dragFromHand && moved.Length() <= kClickSlopPixels) {
    if (Dice* copy = tempDice->GetComponent<Dice>()) {
      if (copy->startDice) CheckMoreLess(copy->startDice->GetComponent<Dice>());
      CheckMoreLess(copy);
    }
    StartRoutine(ReturnDiceToHandRoutine(false));
    return;
  }
  CellField* cell = cellObject ? cellObject->GetComponent<CellField>() : nullptr;
  if (!cell || cell->currentDice) {
    StartRoutine(ReturnDiceToHandRoutine(false));
    return;
  }
  DropDiceOnCellObject(*cellObject);
}

void MovingDice::PressMimic(engine::SceneObject& mimic) {
  DisableBoxCollider(mimic);
  ShowChild(mimic, 0, false);
  ShowChild(mimic, 2, true);
  DisableChestColliders();
  if (soundManager) soundManager->InstSound(getMimic);
  if (hero) {
    const int bite = MimicBite(hero->allLife, hero->curLife, hero->countCurse > 0);
    hero->StartRoutine(hero->TakeDamageRoutine(bite));
    // Outside a fight nothing else stores the hero's life: leaving and continuing must keep the bite.
    StoredKeys::Set(StoredKeys::Life, hero->curLife);
  }
  StartRoutine(ReturnToMapRoutine());
}

void MovingDice::PressChest(engine::SceneObject& chest) {
  DisableBoxCollider(chest);
  if (chest.childCount() > 0) {
    if (auto* animator = chest.GetChild(0)->GetComponent<engine::Animator>()) animator->Play("Open");
  }
  OpenChestReward();
  DisableChestColliders();
  if (soundManager) soundManager->InstSound(getChest);
}

void MovingDice::PressPotion(engine::SceneObject& potion) {
  auto* item = potion.GetComponent<PickUp>();
  if (!item) {
    engine::Log::Error("a potion on the field has no pick-up: " + potion.Path());
    return;
  }
  if (hero) hero->PickUpItem(*item);
}

int MovingDice::MimicBite(int allLife, int curLife, bool cursed) {
  const int tenth = allLife / 10;
  int bite = tenth < curLife ? tenth : curLife - 1;
  // A curse doubles the next hit; the bite must still leave the hero standing.
  const int most = cursed ? (curLife - 1) / 2 : curLife - 1;
  return std::max(std::min(bite, most), 0);
}

void MovingDice::DisableChestColliders() {
  for (const engine::Ref<engine::SceneObject>& chest : npcMimicChest) {
    if (chest) DisableBoxCollider(*chest);
  }
}
