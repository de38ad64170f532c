// The witch's delete and the gypsy's fusion of three dice into one, both on the stored records.
#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Dice.h"
#include "Scripts/DiceRules.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/MovingDice/SpendingViews.h"
#include "Scripts/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiWindow.h"

using namespace SpendingViews;

namespace {

// Has to stay 3 as long as FuseDice takes arrays of three, because StoredFusion hands over arrays
// of this size.
constexpr int kFusionSlots = 3;

// One stored die, copied as raw numbers. The type is not checked against DiceType, so a witch's
// delete moves an unknown kind along unchanged.
struct Record {
  int type = 0;
  int value = 0;
  int cost = 0;
  int bonus = 0;
};

Record ReadRecord(int n) {
  return {StoredKeys::Get(StoredKeys::DiceType(n)), StoredKeys::Get(StoredKeys::DiceValue(n)),
          StoredKeys::Get(StoredKeys::DiceCost(n)), StoredKeys::Get(StoredKeys::DiceCurValue(n))};
}

// Leaves DiceCount alone; whoever moves, adds or removes records has to store the new count.
void WriteRecord(int n, const Record& record) {
  StoredKeys::Set(StoredKeys::DiceType(n), record.type);
  StoredKeys::Set(StoredKeys::DiceValue(n), record.value);
  StoredKeys::Set(StoredKeys::DiceCost(n), record.cost);
  StoredKeys::Set(StoredKeys::DiceCurValue(n), record.bonus);
}

void ClearFusionSlots() {
  for (int k = 0; k < kFusionSlots; ++k) StoredKeys::Set(StoredKeys::UpgradeGypsy(k), -1);
}

// The event window behind the fusion window shrinks away while it is open, and comes back after.
void PlayOnWindow(const engine::Ref<engine::SceneObject>& window, const char* state) {
  if (!window) return;
  // The window helper's own animator comes first; an Animator on the object itself is the
  // fallback.
  if (auto* helper = window->GetComponent<engine::ui::UiWindow>(); helper && helper->animator) {
    helper->animator->Play(state);
  } else if (auto* animator = window->GetComponent<engine::Animator>()) {
    animator->Play(state);
  }
}

// Both arrays are copies, so sorting them leaves the caller's order alone. The slots may be filled
// in any order, but repeats count: plus, plus, minus does not match three times plus.
bool SameKinds(std::array<DiceType, 3> kinds, std::array<DiceType, 3> rule) {
  std::sort(kinds.begin(), kinds.end());
  std::sort(rule.begin(), rule.end());
  return kinds == rule;
}

}  // namespace

std::optional<MovingDice::Fusion> MovingDice::FuseDice(const std::array<DiceType, 3>& kinds,
                                                       const std::array<int, 3>& values) {
  using enum DiceType;
  // Whole-number division drops the remainder: 4, 5 and 6 give 5, while 2, 3 and 3 give 8 / 3 = 2.
  const int mean = (values[0] + values[1] + values[2]) / 3;
  if (SameKinds(kinds, {plus, plus, plus})) return Fusion{plus3, mean, true};
  if (SameKinds(kinds, {minus, minus, minus})) return Fusion{minus3, mean, true};
  // Three changers with the same target and three different sources give that suit's die. hasValue
  // is false, so the 0 is not used as a value by the callers.
  if (SameKinds(kinds, {diamondsToSpades, heartsToSpades, clubsToSpades}))
    return Fusion{suitSpades, 0, false};
  if (SameKinds(kinds, {diamondsToHearts, spadesToHearts, clubsToHearts}))
    return Fusion{suitHearts, 0, false};
  if (SameKinds(kinds, {spadesToDiamonds, heartsToDiamonds, clubsToDiamonds})) {
    return Fusion{suitDiamonds, 0, false};
  }
  if (SameKinds(kinds, {diamondsToClubs, spadesToClubs, heartsToClubs})) return Fusion{suitClubs, 0, false};
  return std::nullopt;
}

void MovingDice::EndForgeEvent(ForgeEvent event) {
  switch (event) {
    case ForgeEvent::smith:
      CloseWindowLevelUpDice();
      break;
    case ForgeEvent::witch:
      CloseWindowDeleteDice();
      break;
    case ForgeEvent::gypsy:
      CloseWindowUpgradeDice();
      break;
  }
}

void MovingDice::RealyWitchLevelUp() {
  if (!pendingDice || !IsShown(windowWitchUpgrade)) return;
  const int d = pendingDice->numberDice;
  const int count = StoredKeys::Get(StoredKeys::DiceCount);
  // The number comes from a deck view, so it is tested against the stored count before any record
  // is moved.
  if (d < 0 || d >= count || count > kMaxStoredDice) {
    engine::Log::Error("the witch cannot delete record " + std::to_string(d) + " of " +
                       std::to_string(count));
    CloseWitchLevelUp();
    return;
  }
  if (soundManager) soundManager->InstSound(buySnd);
  // Closes the gap by moving later records down one. With 5 dice and d = 2, record 3 goes to 2 and
  // 4 to 3. Going upwards reads each record before it is overwritten; for the last die the loop
  // does nothing and the lower count alone drops it.
  for (int q = d; q <= count - 2; ++q) WriteRecord(q, ReadRecord(q + 1));
  StoredKeys::Set(StoredKeys::DiceCount, count - 1);
  // The records after the deleted one have new numbers, so the views are loaded again to match.
  ShowCollectionDice();
  CloseWitchLevelUp();
  EndForgeEvent(ForgeEvent::witch);
  StartRoutine(CloseWindowRoutine(windowAllDice));
}

void MovingDice::CloseWitchLevelUp() {
  if (soundManager) soundManager->InstSound(click);
  Show(windowWitchUpgrade, false);
  if (soundManager) soundManager->InstSound(windowClose);
}

void MovingDice::OpenGypsyLevelUp() {
  // A second press while the fusion window is shown would otherwise empty slots that are already
  // filled.
  if (!IsShown(windowGypsy) || IsShown(windowGypsyUpgrade)) return;
  PlayOnWindow(windowGypsy, "CloseWindow");
  // Slots left from an earlier fusion window never count: the fusion starts empty.
  ClearFusionSlots();
  for (size_t k = 0; k < updateChipGypsy.size(); ++k) {
    Show(updateChipGypsy[k], false);
    if (k < updateNameGypsy.size()) SetLabel(updateNameGypsy[k], "");
  }
  for (const engine::Ref<Dice>& view : allHeroDice) {
    if (view) Show(CoverOf(*view), false);
  }
  if (Dice* result = updateChipGypsyResult ? updateChipGypsyResult->GetComponent<Dice>() : nullptr) {
    SetLabel(result->curNameType, "");
  }
  Show(updateChipGypsyResult, false);
  if (updateChipGypsyYes) updateChipGypsyYes->SetInteractable(false);
  if (soundManager) soundManager->InstSound(click);
  if (windowGypsyUpgrade) OpenWindow(*windowGypsyUpgrade);
  if (soundManager) soundManager->InstSound(windowOpen);
}

void MovingDice::CloseGypsyLevelUp() {
  PlayOnWindow(windowGypsy, "OpenWindow");
  // Drops the chosen dice. The slots are just references, so leaving the window this way changes
  // no die record.
  ClearFusionSlots();
  if (soundManager) soundManager->InstSound(click);
  Show(windowGypsyUpgrade, false);
  if (soundManager) soundManager->InstSound(windowClose);
}

void MovingDice::OpenCollectionForUpgrade(int tempCountGypsy) {
  if (!windowsIdle || !IsShown(windowGypsyUpgrade)) return;
  if (tempCountGypsy < 0 || tempCountGypsy >= kFusionSlots) {
    engine::Log::Error("there is no fusion slot " + std::to_string(tempCountGypsy));
    return;
  }
  // OpenLevelUp reads this to know which slot the next pressed die fills.
  gypsySlot = tempCountGypsy;
  const int count = std::clamp(StoredKeys::Get(StoredKeys::DiceCount), 0, kMaxStoredDice);
  // Makes the loaded dice pressable again, so it has to come before the loop that locks the chosen
  // ones. That loop includes the slot being refilled, so its present die can't be picked again
  // either.
  ShowStoredDeck(count);
  for (int n = 0; n < count && n < static_cast<int>(allHeroDice.size()); ++n) {
    Dice* view = allHeroDice[n].get();
    if (!view) continue;
    Show(CoverOf(*view), false);
    for (int k = 0; k < kFusionSlots; ++k) {
      if (StoredKeys::Get(StoredKeys::UpgradeGypsy(k)) == n) SetPressable(*view, false);
    }
  }
  if (soundManager) soundManager->InstSound(click);
  if (windowAllDice) OpenWindow(*windowAllDice);
  if (soundManager) soundManager->InstSound(windowOpen);
}

std::optional<MovingDice::Fusion> MovingDice::StoredFusion() const {
  const int count = std::clamp(StoredKeys::Get(StoredKeys::DiceCount), 0, kMaxStoredDice);
  std::array<int, kFusionSlots> records{};
  std::array<DiceType, kFusionSlots> kinds{};
  std::array<int, kFusionSlots> values{};
  for (int k = 0; k < kFusionSlots; ++k) {
    records[k] = StoredKeys::Get(StoredKeys::UpgradeGypsy(k));
    // Covers an empty slot, which holds -1, as well as a number beyond the current deck.
    if (records[k] < 0 || records[k] >= count) return std::nullopt;
    // Compares with the slots already read. Without this, one plus die named in all three slots
    // would fuse with itself.
    for (int j = 0; j < k; ++j) {
      if (records[j] == records[k]) return std::nullopt;
    }
    kinds[k] = static_cast<DiceType>(StoredKeys::Get(StoredKeys::DiceType(records[k])));
    values[k] = StoredKeys::Get(StoredKeys::DiceValue(records[k]));
  }
  return FuseDice(kinds, values);
}

void MovingDice::ComputeGypsyFusion() {
  Dice* result = updateChipGypsyResult ? updateChipGypsyResult->GetComponent<Dice>() : nullptr;
  const std::optional<Fusion> fusion = StoredFusion();
  // Hiding the result also keeps the confirm button off, because OpenLevelUp sets the button from
  // the result's visibility.
  if (!fusion || !result) {
    if (result) SetLabel(result->curNameType, "");
    Show(updateChipGypsyResult, false);
    return;
  }
  result->diceType = fusion->kind;
  // A suit fusion brings no value of its own, so the result die keeps the one it has, and
  // RealyGypsyLevelUp stores that same number.
  if (fusion->hasValue) result->value = fusion->value;
  result->Refresh();
  Show(updateChipGypsyResult, true);
  const auto kind = static_cast<size_t>(fusion->kind);
  SetLabel(result->curNameType,
           kind < result->nameDicesWithoutColor.size()
               ? WithLineBreaks(RunTexts::Translated(result->nameDicesWithoutColor[kind]))
               : std::string());
}

void MovingDice::RealyGypsyLevelUp() {
  if (!IsShown(windowGypsyUpgrade)) return;
  Dice* resultView = updateChipGypsyResult ? updateChipGypsyResult->GetComponent<Dice>() : nullptr;
  // Worked out again from the records, not from what the windows show: either every record is written
  // or, when the slots no longer name three different dice that fuse, none.
  const std::optional<Fusion> fusion = StoredFusion();
  if (!fusion) {
    engine::Log::Warning("the fusion slots no longer name three dice that fuse; nothing is changed");
    return;
  }
  const int count = StoredKeys::Get(StoredKeys::DiceCount);
  std::array<int, kFusionSlots> chosen{};
  for (int k = 0; k < kFusionSlots; ++k) chosen[k] = StoredKeys::Get(StoredKeys::UpgradeGypsy(k));

  // The remaining dice are all read before the first write, so moving them forward can't destroy a
  // record still needed. With 6 dice and slots 0, 2 and 5, records 1, 3 and 4 become 0 to 2, the
  // result is 3 and the count 4.
  std::vector<Record> kept;
  for (int n = 0; n < count; ++n) {
    if (std::find(chosen.begin(), chosen.end(), n) != chosen.end()) continue;
    Record record = ReadRecord(n);
    record.cost = ManaCostOf(static_cast<DiceType>(record.type), record.cost);
    // Folds the bonus into the value: 4 with a bonus of 2 is stored as 6 and 0, so the deck shows
    // the same total as before.
    record.value += record.bonus;
    record.bonus = 0;
    kept.push_back(record);
  }
  const int resultValue = fusion->hasValue ? fusion->value : (resultView ? resultView->value : 0);
  const int resultCost = ManaCostOf(fusion->kind, resultView ? resultView->manaCost : 1);
  kept.push_back({static_cast<int>(fusion->kind), resultValue, resultCost, 0});
  for (int p = 0; p < static_cast<int>(kept.size()); ++p) WriteRecord(p, kept[p]);
  // Three dice go and one comes, so the count falls by two. Old records above it stay stored but
  // are no longer read as part of the deck.
  StoredKeys::Set(StoredKeys::DiceCount, static_cast<int>(kept.size()));

  if (soundManager) soundManager->InstSound(buySnd);
  ClearFusionSlots();
  CloseGypsyLevelUp();
  EndForgeEvent(ForgeEvent::gypsy);
}
