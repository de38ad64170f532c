// Relic offers: a chest's and an elite fight's, taken free through the take window; relics bought in the
// shop through the buy window.
#include <algorithm>
#include <string>

#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/MovingDice/SpendingViews.h"
#include "Scripts/Skill.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace SpendingViews;

namespace {

// A kind outside the list, such as -1 or the list's size, gives an empty string instead of reading
// past the end. That string is static because the result is a reference: it must outlive the call.
// For a valid kind the reference points into the list itself.
const std::string& EntryOf(const std::vector<std::string>& list, int kind) {
  static const std::string kNone;
  return kind >= 0 && kind < static_cast<int>(list.size()) ? list[kind] : kNone;
}

engine::SceneObject* CellOfSlot(const engine::Ref<Skill>& slot) {
  return slot ? slot->gameObject().parent() : nullptr;
}

// The count doubles as the next free index: with 3 relics stored, the new one goes under index 3
// and the count becomes 4.
void StoreRelic(TypeRelic relic) {
  const int count = StoredKeys::Get(StoredKeys::SkillCount);
  StoredKeys::Set(StoredKeys::Skill(count), static_cast<int>(relic));
  StoredKeys::Set(StoredKeys::SkillCount, StoredKeys::Get(StoredKeys::SkillCount) + 1);
}

}  // namespace

// Draws without replacement: the relic leaves allSkillsCurrent, so no later slot can get that same
// entry. On an empty pool it returns false and leaves the slot untouched, so the caller has to
// hide it.
bool MovingDice::DrawRelicForSlot(Skill& slot) {
  if (allSkillsCurrent.empty()) return false;
  // The upper bound is exclusive: a pool of 4 gives a position from 0 to 3. The position indexes
  // the pool only; the relic number found there indexes the name, description and picture lists.
  const int at = engine::Random::Range(0, static_cast<int>(allSkillsCurrent.size()));
  const int relic = allSkillsCurrent[at];
  offeredRelics.push_back(relic);
  const std::string& picture = EntryOf(allSkillsImage, relic);
  slot.Setup(RunTexts::Translated(EntryOf(allSkillsName, relic)),
             RunTexts::Translated(EntryOf(allSkillsDiscription, relic)), relic, picture);
  if (auto* image = slot.gameObject().GetComponent<engine::ui::Image>()) image->sprite = picture;
  allSkillsCurrent.erase(allSkillsCurrent.begin() + at);
  slot.RefreshTexts();
  return true;
}

void MovingDice::OpenChestReward() {
  FillChestRelics();
  if (soundManager) soundManager->InstSound(windowOpen);
  if (windowRewardRelic) OpenWindow(*windowRewardRelic);
}

// After an elite fight CloseWindowReward opens this offer instead of starting the way back to the
// map. Taking a relic or closing this window starts it.
void MovingDice::OpenEliteRelicReward() {
  FillEliteRelics();
  if (soundManager) soundManager->InstSound(windowOpen);
  if (windowRewardRelic) OpenWindow(*windowRewardRelic);
}

void MovingDice::FillChestRelics() {
  offeredRelics.clear();
  // One entry per slot, pushed for null slots too, so that drawn[i] and rewardRelics[i] stay in
  // step.
  std::vector<bool> drawn;
  for (const engine::Ref<Skill>& slot : rewardRelics) {
    Show(slot ? &slot->gameObject() : nullptr, false);
    drawn.push_back(slot && DrawRelicForSlot(*slot));
  }
  // A chest shows the first few (two); the third is drawn all the same and leaves the pool.
  const size_t shown = static_cast<size_t>(std::max(chestRelicCount, 0));
  // With a count of 2, three slots and one relic in the pool, drawn is true, false, false: the
  // first place shows, the second is hidden with its cell for want of a relic, the third because
  // it lies beyond the count.
  for (size_t i = 0; i < rewardRelics.size(); ++i) {
    const bool offered = i < shown && drawn[i];
    if (i < shown) {
      Show(rewardRelics[i] ? &rewardRelics[i]->gameObject() : nullptr, offered);
      Show(CellOfSlot(rewardRelics[i]), offered);
    } else {
      Show(CellOfSlot(rewardRelics[i]), false);
    }
  }
}

void MovingDice::FillEliteRelics() {
  offeredRelics.clear();
  for (const engine::Ref<Skill>& slot : rewardRelics) {
    if (!slot) continue;
    const bool offered = DrawRelicForSlot(*slot);
    // A pool shorter than the offer leaves the last places empty, and their cells hidden.
    Show(&slot->gameObject(), offered);
    Show(CellOfSlot(slot), offered);
  }
}

// Leaves without taking a relic. The idle test also turns away a second press during closing,
// which would start a second return to the map.
void MovingDice::CloseWindowRewardRelic() {
  if (!IsOpenAndIdle(windowRewardRelic)) return;
  if (soundManager) {
    soundManager->InstSound(click);
    soundManager->InstSound(windowClose);
  }
  StartRoutine(CloseWindowRoutine(windowRewardRelic));
  StartRoutine(ReturnToMapRoutine());
}

void MovingDice::OpenRealyRelic(Skill* tempSkill) {
  if (!tempSkill || !IsOpenAndIdle(windowRewardRelic)) return;
  if (soundManager) soundManager->InstSound(click);
  // Nothing is stored yet: the choice only waits here for TakeRealyRelic.
  pendingRelic = tempSkill;
  SetLabel(newRelicName, tempSkill->nameSkill);
  SetLabel(newRelicDiscription, tempSkill->discrSkill);
  if (windowIsRealyRelic) OpenWindow(*windowIsRealyRelic);
  if (soundManager) soundManager->InstSound(windowOpen);
}

void MovingDice::TakeRealyRelic() {
  // One relic per offer: a second press while the offer closes takes nothing more.
  if (!pendingRelic || !IsOpenAndIdle(windowRewardRelic) || !IsShown(windowIsRealyRelic)) return;
  if (soundManager) soundManager->InstSound(click);
  StoreRelic(pendingRelic->typeRelic);
  LoadRelics();
  if (soundManager) soundManager->InstSound(windowClose);
  Show(windowIsRealyRelic, false);
  StartRoutine(CloseWindowRoutine(windowRewardRelic));
  StartRoutine(ReturnToMapRoutine());
}

// Goes back to the offer, which stays open for another choice. pendingRelic keeps its value, but
// TakeRealyRelic refuses it while the confirmation is hidden.
void MovingDice::CloseRealyRelic() {
  if (soundManager) soundManager->InstSound(click);
  Show(windowIsRealyRelic, false);
  if (soundManager) soundManager->InstSound(windowClose);
}

void MovingDice::OpenRealyRelicShop(Skill* tempSkill) {
  // Gold equal to the price is enough. A relic already sold is inactive, so pressing its place
  // opens nothing.
  if (!tempSkill || gold < cellShopRelic || !tempSkill->gameObject().activeInHierarchy()) return;
  if (soundManager) soundManager->InstSound(click);
  pendingRelic = tempSkill;
  SetLabel(buyRelicName, tempSkill->nameSkill);
  SetLabel(buyRelicDiscription, tempSkill->discrSkill);
  if (windowIsRealyRelicBuy) OpenWindow(*windowIsRealyRelicBuy);
  if (soundManager) soundManager->InstSound(windowOpen);
}

void MovingDice::BuyRealyRelic() {
  if (!pendingRelic || !IsShown(windowIsRealyRelicBuy) || !pendingRelic->gameObject().activeSelf()) return;
  // Gold may have been spent since the window opened: it is tested again, so it never goes below 0.
  if (gold < cellShopRelic) {
    engine::Log::Info("BuyRealyRelic: " + std::to_string(gold) + " gold no longer pays " +
                      std::to_string(cellShopRelic));
    CloseRealyRelicBuy();
    return;
  }
  if (soundManager) soundManager->InstSound(buySnd);
  StoreRelic(pendingRelic->typeRelic);
  LoadRelics();
  Show(windowIsRealyRelicBuy, false);
  if (soundManager) soundManager->InstSound(windowClose);
  // Marks the place around the relic as sold; RollShopRelics sets it back to for sale at the next
  // roll.
  ShowRelicForSale(pendingRelic->gameObject().parent(), false);
  AddGold(-cellShopRelic);
  UpdatePriceColors();
  // Hiding the relic also blocks a repeated purchase, since both the opening and the buying test
  // that it is active.
  Show(&pendingRelic->gameObject(), false);
}

void MovingDice::CloseRealyRelicBuy() {
  if (soundManager) soundManager->InstSound(click);
  Show(windowIsRealyRelicBuy, false);
  if (soundManager) soundManager->InstSound(windowClose);
}
