// The dice forge: the deck window of every stored die, the collection window of fights, and the editing
// windows of the reward upgrade and the smith (a die's value by one step, or a suit changer's target).
#include <algorithm>
#include <string>

#include "Scripts/Dice.h"
#include "Scripts/DiceRules.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/MovingDice/SpendingViews.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBox.h"

using namespace SpendingViews;

namespace {

// Both limits are inclusive and apply to the edited value: the step buttons and the step methods
// keep it within 1 to 12.
constexpr int kLowestValue = 1;
constexpr int kHighestValue = 12;
constexpr float kDeckPadding = 16;

// The forge changes the number of these kinds.
bool IsForgeValueKind(DiceType kind) {
  return IsValueKind(kind) || kind == DiceType::valuePlusMinus3;
}
// Relies on the suit changers standing next to one another in DiceType, from diamondsToSpades to
// clubsToHearts. A kind inserted between them would be taken for a changer.
bool IsSuitChanger(DiceType kind) {
  const int number = static_cast<int>(kind);
  return number >= static_cast<int>(DiceType::diamondsToSpades) &&
         number <= static_cast<int>(DiceType::clubsToHearts);
}

void Enable(const engine::Ref<engine::ui::Button>& button, bool enabled) {
  if (button) button->SetInteractable(enabled);
}
void ShowButton(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// The stored die count, kept to what a save can sound hold.
int StoredDiceCount() {
  // A bad count is clamped for display, for example -3 to 0, and logged. The stored number itself
  // is not corrected here.
  const int count = StoredKeys::Get(StoredKeys::DiceCount);
  if (count >= 0 && count <= MovingDice::kMaxStoredDice) return count;
  engine::Log::Error("stored DiceCount = " + std::to_string(count) + " is outside 0 to " +
                     std::to_string(MovingDice::kMaxStoredDice) + "; the deck shows what fits");
  return std::clamp(count, 0, MovingDice::kMaxStoredDice);
}

DiceType StoredKind(int record) {
  const auto kind = static_cast<DiceType>(StoredKeys::Get(StoredKeys::DiceType(record)));
  if (IsKnownDiceType(kind)) return kind;
  engine::Log::Error("stored Dice_type_" + std::to_string(record) + " is not a die kind; it shows as none");
  return DiceType::none;
}

}  // namespace

// Grows the list of deck views to the wanted number and never shrinks it; ShowStoredDeck hides the
// surplus. It can return with fewer views than asked for, so callers must also test the list's
// size.
void MovingDice::EnsureDeckViews(int count) {
  if (static_cast<int>(allHeroDice.size()) >= count) return;
  if (!deckViewTemplate || !deckContent) {
    engine::Log::Error("the deck window has " + std::to_string(allHeroDice.size()) + " views for " +
                       std::to_string(count) + " dice and nothing to make more from");
    return;
  }
  // The column count is used as a divisor below, so 0 or less becomes 1.
  const int columns = std::max(deckColumns, 1);
  while (static_cast<int>(allHeroDice.size()) < count) {
    const int index = static_cast<int>(allHeroDice.size());
    engine::SceneObject& holder = engine::Instantiate(*deckViewTemplate, &deckContent->transform());
    holder.name = "View " + std::to_string(index);
    auto* rect = engine::ui::RectTransform::Of(holder);
    const engine::Vector2 size = rect ? rect->sizeDelta() : deckCellStep;
    // The remainder gives the column and the whole quotient the row: with 4 columns, view 5 lands
    // in column 1 of row 1, both counted from 0.
    const engine::Vector2 at{kDeckPadding + (index % columns) * deckCellStep.x,
                             kDeckPadding + (index / columns) * deckCellStep.y};
    engine::ui::Place(holder, engine::ui::At(engine::ui::Anchor::TopLeft, at, size));
    Dice* die = holder.childCount() > 0 ? holder.GetChild(0)->GetComponent<Dice>() : nullptr;
    // The return matters as much as the clean-up: without a die the list doesn't grow, and the
    // loop would make and destroy holders forever.
    if (!die) {
      engine::Log::Error("the deck view template has no die as its first child");
      engine::Destroy(holder);
      return;
    }
    // The listener is bound to the view, not to a record. Which record a press means is read from
    // the view's numberDice, which ShowStoredDeck sets again on each load.
    die->gameObject()
        .AddComponent<engine::ui::EventTrigger>()
        .On(engine::ui::PointerEventType::Click)
        .AddListener(*this, &MovingDice::OpenLevelUp, die);
    allHeroDice.emplace_back(die);
  }
  // Rounds up, so a part-filled last row gets its height: 9 dice in 4 columns give (9 + 3) / 4 = 3
  // rows.
  const int rows = (count + columns - 1) / columns;
  const engine::Vector2 size = deckContent->sizeDelta();
  deckContent->SetSizeDelta({size.x, 2 * kDeckPadding + rows * deckCellStep.y});
}

void MovingDice::OpenCollection() {
  if (soundManager) soundManager->InstSound(click);
  if (windowCollection) OpenWindow(*windowCollection);
  if (soundManager) soundManager->InstSound(windowOpen);
}

void MovingDice::CloseCollection() {
  if (!IsOpenAndIdle(windowCollection)) return;
  if (soundManager) soundManager->InstSound(click);
  StartRoutine(CloseWindowRoutine(windowCollection));
  if (soundManager) soundManager->InstSound(windowClose);
}

// Loads the records into the views so that view n shows record n. All views are hidden first,
// which leaves those beyond the count out of sight after the deck has shrunk.
void MovingDice::ShowStoredDeck(int count) {
  EnsureDeckViews(count);
  for (const engine::Ref<Dice>& view : allHeroDice) {
    if (!view) continue;
    Show(&view->gameObject(), false);
    Show(HolderOf(*view), false);
  }
  // Both bounds are needed, because EnsureDeckViews may have stopped short of the count.
  for (int n = 0; n < count && n < static_cast<int>(allHeroDice.size()); ++n) {
    Dice* view = allHeroDice[n].get();
    if (!view) continue;
    // Lifts the lock a fusion choice may have put on this view. OpenCollectionForUpgrade therefore
    // sets its locks after this method has run.
    SetPressable(*view, true);
    view->numberDice = n;
    Show(HolderOf(*view), true);
    Show(&view->gameObject(), true);
    Show(view->tipDiscription, false);
    view->manaCost = StoredKeys::Get(StoredKeys::DiceCost(n));
    // The base value and the bonus are separate in the record but shown as one number: 4 with a
    // bonus of 2 appears as 6.
    view->value = StoredKeys::Get(StoredKeys::DiceValue(n)) + StoredKeys::Get(StoredKeys::DiceCurValue(n));
    view->diceType = StoredKind(n);
    view->Refresh();
  }
}

void MovingDice::ShowCollectionDice() {
  ShowStoredDeck(StoredDiceCount());
  // The covers follow the values just loaded, not the ones the views held before.
  UpdatePriceColors();
}

void MovingDice::OpenAllDice() {
  if (StoredKeys::Get(StoredKeys::IsTutor)) return;
  const bool event =
      IsShown(windowShop) || IsShown(windowSmith) || IsShown(windowGypsy) || IsShown(windowWitch);
  // The gold test counts just outside the four event windows. With less gold than
  // cellRewardRestoreHP the deck stays shut there, yet it still opens at the shop, smith, gypsy or
  // witch.
  if (gold < cellRewardRestoreHP && !event) return;
  ShowCollectionDice();
  if (soundManager) soundManager->InstSound(click);
  if (windowAllDice) OpenWindow(*windowAllDice);
  if (soundManager) soundManager->InstSound(windowOpen);
}

void MovingDice::CloseAllDice() {
  if (!IsOpenAndIdle(windowAllDice)) return;
  if (soundManager) {
    soundManager->InstSound(click);
    soundManager->InstSound(windowClose);
  }
  StartRoutine(CloseWindowRoutine(windowAllDice));
}

// The press handler for all deck dice; the event window on screen decides what the press means.
// Smith, witch and gypsy have their own branch, and with none of them shown it is the upgrade paid
// in gold. pendingDice is the deck view to change, editDice a separate preview.
void MovingDice::OpenLevelUp(Dice* tempDice) {
  if (!tempDice || !IsOpenAndIdle(windowAllDice) || !IsPressable(*tempDice)) return;
  const bool smith = IsShown(windowSmith);
  const bool witch = IsShown(windowWitch);
  const bool gypsy = IsShown(windowGypsy);
  if (gypsy) {
    // A die fills a fusion slot only while the fusion window shows the slots, and only one slot.
    if (!IsShown(windowGypsyUpgrade) || gypsySlot < 0 || gypsySlot > 2) return;
    // Refuses a die that already fills another slot. Empty slots hold -1 and so match no die.
    for (int k = 0; k < 3; ++k) {
      if (k != gypsySlot && StoredKeys::Get(StoredKeys::UpgradeGypsy(k)) == tempDice->numberDice) return;
    }
  }
  editDice = smith ? updateDiceSmith : updateDice;
  levelDelta = 0;
  // Kind and value are copied to the preview, and the steps work on that copy. Closing the window
  // without confirming therefore leaves the deck die as it was.
  if (editDice) {
    editDice->diceType = tempDice->diceType;
    editDice->value = tempDice->value;
    editDice->Refresh();
  }
  PlayRandomClip(getDice);
  pendingDice = tempDice;
  if (soundManager) soundManager->InstSound(windowOpen);

  const DiceType kind = tempDice->diceType;
  const bool changer = IsSuitChanger(kind);
  const bool valued = IsForgeValueKind(kind);
  // A suit changer gets the more and less buttons, a valued die plus and minus. Other kinds get
  // neither pair. The buttons of both editing windows are set, whichever one opens.
  for (const auto* button : {&updateMore, &updateMoreSmith, &updateLess, &updateLessSmith})
    ShowButton(*button, changer);
  for (const auto* button : {&updatePlus, &updatePlusSmith, &updateMinus, &updateMinusSmith})
    ShowButton(*button, valued);

  const std::string name = WithLineBreaks(RunTexts::Translated(tempDice->curNameWithoutColor));
  const std::string valueText = valued ? std::to_string(tempDice->value) : "";
  auto colourValue = [&](const engine::Ref<engine::ui::Text>& label) {
    SetLabel(label, valueText);
    if (!label) return;
    if (IsRaisingKind(kind)) label->color = tempDice->colorPlus;
    if (IsLoweringKind(kind)) label->color = tempDice->colorMinus;
  };
  const std::string icon = tempDice->iconImage ? tempDice->iconImage->sprite : std::string();

  if (!smith && !witch && !gypsy) {
    if (windowIsRealyUpgrade) OpenWindow(*windowIsRealyUpgrade);
    // Allows one step either way from the starting value. Other kinds leave the old limit
    // standing, which does no harm because LevelUpPlus and LevelUpMinus turn them away.
    if (valued) levelDeltaMax = 1;
    RefreshValueButtons();
    SetLabel(updateName, name);
    colourValue(updateValue);
    if (updateImage) updateImage->sprite = icon;
  } else if (smith) {
    if (windowSmithUpgrade) OpenWindow(*windowSmithUpgrade);
    if (valued) levelDeltaMax = 1;
    RefreshValueButtons();
    SetLabel(updateNameSmith, name);
    colourValue(updateValueSmith);
    if (updateImageSmith) updateImageSmith->sprite = icon;
  } else if (witch) {
    if (windowWitchUpgrade) OpenWindow(*windowWitchUpgrade);
    SetLabel(deleteNameWitch, name);
    colourValue(updateValueWitch);
    if (deleteImageWitch) deleteImageWitch->sprite = icon;
  } else {
    SetPressable(*tempDice, false);
    const auto slot = static_cast<size_t>(gypsySlot);
    if (slot < updateNameGypsy.size()) SetLabel(updateNameGypsy[slot], name);
    if (slot < updateValueGypsy.size()) colourValue(updateValueGypsy[slot]);
    if (slot < updateImageGypsy.size() && updateImageGypsy[slot]) updateImageGypsy[slot]->sprite = icon;
    if (slot < updateChipGypsy.size()) Show(updateChipGypsy[slot], true);
    // The slot keeps the record number, not the kind or value. StoredFusion looks those up again,
    // so the records must not be renumbered while slots are filled.
    StoredKeys::Set(StoredKeys::UpgradeGypsy(gypsySlot), tempDice->numberDice);
    CloseAllDice();
    bool allFilled = true;
    // The test is for 0 or more because record 0 is a real die; -1 is the empty mark.
    for (int k = 0; k < 3; ++k) allFilled = allFilled && StoredKeys::Get(StoredKeys::UpgradeGypsy(k)) >= 0;
    if (allFilled) ComputeGypsyFusion();
    // ComputeGypsyFusion shows the result just for three dice that fuse, so its visibility decides
    // whether the fusion can be confirmed.
    if (updateChipGypsyYes) updateChipGypsyYes->SetInteractable(IsShown(updateChipGypsyResult));
  }
}

void MovingDice::RefreshValueButtons() {
  const int value = updateDice ? updateDice->value : 0;
  Enable(updateMinus, value > kLowestValue);
  Enable(updatePlus, value < kHighestValue);
  const int smithValue = updateDiceSmith ? updateDiceSmith->value : 0;
  Enable(updateMinusSmith, smithValue > kLowestValue);
  Enable(updatePlusSmith, smithValue < kHighestValue);
}

// Changes levelDelta and leaves editDice->value at the starting number. From 11 with a limit of 1,
// one press gives delta 1 and shows 12; a second press is refused.
void MovingDice::LevelUpPlus() {
  if (!editDice || !IsForgeValueKind(editDice->diceType)) return;
  const int preview = editDice->value + levelDelta;
  // The buttons are disabled at the limits; the operation keeps them whatever calls it.
  if (levelDelta >= levelDeltaMax || preview >= kHighestValue) return;
  ++levelDelta;
  ShowPreviewValue();
  // A step up has just been made, so there is room to step back, even if the die started at 1 with
  // minus disabled.
  Enable(updateMinus, true);
  Enable(updateMinusSmith, true);
  const bool more = levelDelta < levelDeltaMax && editDice->value + levelDelta < kHighestValue;
  Enable(updatePlus, more);
  Enable(updatePlusSmith, more);
}

void MovingDice::LevelUpMinus() {
  if (!editDice || !IsForgeValueKind(editDice->diceType)) return;
  const int preview = editDice->value + levelDelta;
  // From 5 with a limit of 1, the first press shows 4 and the second stops here. Plus can then go
  // back through 5 to 6, the limit on the other side.
  if (levelDelta <= -levelDeltaMax || preview <= kLowestValue) return;
  --levelDelta;
  ShowPreviewValue();
  Enable(updatePlus, true);
  Enable(updatePlusSmith, true);
  const bool less = levelDelta > -levelDeltaMax && editDice->value + levelDelta > kLowestValue;
  Enable(updateMinus, less);
  Enable(updateMinusSmith, less);
}

// Writes to the labels alone. Storing the preview in editDice->value would make the confirm add
// levelDelta a second time.
void MovingDice::ShowPreviewValue() {
  if (!editDice) return;
  const std::string text = std::to_string(editDice->value + levelDelta);
  SetLabel(editDice->valueTxt, text);
  SetLabel(editDice == updateDiceSmith ? updateValueSmith : updateValue, text);
}

DiceType MovingDice::StepSuitTarget(const std::vector<DiceType>& family, DiceType kind, bool forward) {
  if (family.empty()) return kind;
  const auto at = std::find(family.begin(), family.end(), kind);
  // A kind outside the family is treated as if it stood at index 0: forward gives the second
  // entry, or the sole one, and backward the last.
  if (at == family.end()) return forward ? family[family.size() > 1 ? 1 : 0] : family.back();
  const auto index = static_cast<size_t>(at - family.begin());
  const size_t size = family.size();
  // The family is a ring. With three entries, forward from 2 gives 3 % 3 = 0 and backward from 0
  // gives (0 + 2) % 3 = 2. Adding the size before subtracting keeps the unsigned index from
  // wrapping below zero.
  return family[forward ? (index + 1) % size : (index + size - 1) % size];
}

void MovingDice::StepEditedSuit(bool forward) {
  if (!editDice) return;
  const int kind = static_cast<int>(editDice->diceType);
  const std::vector<DiceType>* family = nullptr;
  // These bounds are the numeric values of DiceType in groups of three, so moving entries of that
  // enum means changing them too. A number outside 2 to 13 finds no family and nothing is changed.
  if (kind >= 2 && kind <= 4) family = &updateDiamond;
  if (kind >= 5 && kind <= 7) family = &updateSpades;
  if (kind >= 8 && kind <= 10) family = &updateHearts;
  if (kind >= 11 && kind <= 13) family = &updateClubs;
  if (!family) return;
  // Unlike the value, the new kind goes straight into the preview die; the confirm methods copy it
  // to the deck die.
  editDice->diceType = StepSuitTarget(*family, editDice->diceType, forward);
  editDice->Refresh();
  const std::string name = WithLineBreaks(RunTexts::Translated(editDice->curNameWithoutColor));
  const std::string icon = editDice->iconImage ? editDice->iconImage->sprite : std::string();
  const bool smith = editDice == updateDiceSmith;
  SetLabel(smith ? updateNameSmith : updateName, name);
  if (auto& image = smith ? updateImageSmith : updateImage) image->sprite = icon;
}

void MovingDice::LevelUpMore() {
  StepEditedSuit(true);
}

void MovingDice::LevelUpLess() {
  StepEditedSuit(false);
}

void MovingDice::RealyLevelUp() {
  // CloseLevelUp hides this window at once, so a repeated confirm stops here and is not charged
  // again.
  if (!pendingDice || !editDice || !IsShown(windowIsRealyUpgrade)) return;
  // Gold may have gone since the die was chosen: tested again here, so it never goes below 0.
  if (gold < cellRewardUpgrade) {
    engine::Log::Info("RealyLevelUp: " + std::to_string(gold) + " gold no longer pays " +
                      std::to_string(cellRewardUpgrade));
    CloseLevelUp();
    return;
  }
  if (soundManager) soundManager->InstSound(buySnd);
  AddGold(-cellRewardUpgrade);
  // The starting value and the step are joined here: 6 with a delta of -1 is saved as 5. Value and
  // kind must both be set before Save.
  pendingDice->value = editDice->value + levelDelta;
  pendingDice->diceType = editDice->diceType;
  pendingDice->Save();
  UpdatePriceColors();
  CloseLevelUp();
}

void MovingDice::CloseLevelUp() {
  if (soundManager) soundManager->InstSound(click);
  Show(windowIsRealyUpgrade, false);
  if (soundManager) soundManager->InstSound(windowClose);
}

void MovingDice::RealySmithLevelUp() {
  if (!pendingDice || !editDice || !IsShown(windowSmithUpgrade)) return;
  // Adding the step to the deck die works because OpenLevelUp copied the preview's starting value
  // from it. Unlike RealyLevelUp, this costs no gold, and it ends the event.
  pendingDice->value += levelDelta;
  pendingDice->diceType = editDice->diceType;
  if (soundManager) soundManager->InstSound(buySnd);
  pendingDice->Save();
  CloseSmithLevelUp();
  EndForgeEvent(ForgeEvent::smith);
  StartRoutine(CloseWindowRoutine(windowAllDice));
}

// Hides the editing window alone. The smith's window and the deck are left as they are;
// RealySmithLevelUp closes those itself after a confirmed change.
void MovingDice::CloseSmithLevelUp() {
  if (soundManager) soundManager->InstSound(click);
  Show(windowSmithUpgrade, false);
  if (soundManager) soundManager->InstSound(windowClose);
}
