// The shop level: dice and relics for sale, drawn at every visit, and buying a die (also the reward
// window's dice).
#include <string>

#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/MovingDice/SpendingViews.h"
#include "Scripts/Skill.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace SpendingViews;

void MovingDice::OpenShop() {
  Show(npcMerchantWagon, true);
  RollShopDice();
  RollShopRelics();
  UpdatePriceColors();
  if (windowShop) OpenWindow(*windowShop);
  if (soundManager) soundManager->InstSound(windowOpen);
  Show(field, false);
  Show(deck, false);
  Show(allChipsBtn, true);
  Show(collectionChipBtn, false);
}

void MovingDice::RollShopDice() {
  // RollNewOfferKind rejects kinds found in this list, so clearing it limits the ban on duplicates
  // to the current offer.
  offeredDiceTypes.clear();
  for (size_t i = 0; i < shopDices.size(); ++i) {
    Dice* die = shopDices[i].get();
    if (!die) continue;
    // The upper bound is exclusive, so shop dice have values 1 to 5, against 1 to 3 in the reward
    // window.
    die->value = engine::Random::Range(1, 6);
    // When no new kind is found, PutOnOffer has already hidden the die and emptied its cell, so
    // name and stars are skipped.
    if (!PutOnOffer(*die)) continue;
    if (i < shopDicesName.size()) {
      const bool named =
          rolledDiceType >= 0 && rolledDiceType < static_cast<int>(die->nameDicesWithoutColor.size());
      SetLabel(shopDicesName[i],
               WithLineBreaks(RunTexts::Translated(named ? die->nameDicesWithoutColor[rolledDiceType] : "")));
    }
    if (i < shopDicesStars.size() && shopDicesStars[i]) {
      ShowStars(*shopDicesStars[i], rolledDiceTier);
      CentreShownStars(*shopDicesStars[i]);
    }
    die->Refresh();
  }
}

// Slots draw in order from the same pool as chests and elite fights, so a short pool leaves the
// last places empty.
void MovingDice::RollShopRelics() {
  offeredRelics.clear();
  for (const engine::Ref<Skill>& slot : shopRelics) {
    if (!slot) continue;
    engine::SceneObject* holder = slot->gameObject().parent();
    if (!DrawRelicForSlot(*slot)) {
      // Every relic is owned or already for sale: this place stays empty.
      Show(&slot->gameObject(), false);
      // Clears a sold mark left by an earlier purchase, even though the holder is hidden right
      // after.
      ShowRelicForSale(holder, true);
      Show(holder, false);
      continue;
    }
    Show(holder, true);
    ShowRelicForSale(holder, true);
    Show(&slot->gameObject(), true);
  }
}

// Only opens the confirmation; gold and stored dice change in RealyBuyNewDice. During the tutorial
// no die can be bought.
void MovingDice::BuyNewDice(Dice* tempDice) {
  if (!tempDice || StoredKeys::Get(StoredKeys::IsTutor) || gold < cellRewardDice) return;
  // A sold die stays in its cell, hidden: its cell's button buys nothing.
  if (!tempDice->gameObject().activeInHierarchy()) return;
  PlayRandomClip(getDice);
  SetLabel(newDiceName, WithLineBreaks(RunTexts::Translated(tempDice->curNameWithoutColor)));
  SetLabel(newDiceDisc, RunTexts::Translated(tempDice->curDis));
  pendingDice = tempDice;
  if (windowIsRealyBuy) OpenWindow(*windowIsRealyBuy);
  if (soundManager) soundManager->InstSound(windowOpen);
}

void MovingDice::RealyBuyNewDice() {
  // A die already bought (a second press) or a window already put away buys nothing.
  if (!pendingDice || !IsShown(windowIsRealyBuy) || !pendingDice->gameObject().activeSelf()) return;
  // Gold is tested again because it may have changed since the confirmation opened; a shortfall
  // closes the window with nothing stored or charged.
  if (gold < cellRewardDice) {
    engine::Log::Info("RealyBuyNewDice: " + std::to_string(gold) + " gold no longer pays " +
                      std::to_string(cellRewardDice));
    RealyCloseBuyNewDice();
    return;
  }
  if (soundManager) soundManager->InstSound(buySnd);
  Dice& die = *pendingDice;
  // The old count becomes the new die's number. With 12 dice stored, its type, value and cost go
  // under 12, the collection and the bag receive 12, and the count rises to 13.
  const int n = StoredKeys::Get(StoredKeys::DiceCount);
  StoredKeys::Set(StoredKeys::DiceType(n), static_cast<int>(die.diceType));
  StoredKeys::Set(StoredKeys::DiceValue(n), die.value);
  StoredKeys::Set(StoredKeys::DiceCost(n), die.manaCost);
  StoredKeys::Set(StoredKeys::DiceCurValue(n), 0);
  allDiceCollection.push_back(n);
  // The die joins the bag, not the hand, so it comes into play only once ReturnHandToBagAndDraw
  // picks it.
  diceBag.push_back(n);
  StoredKeys::Set(StoredKeys::DiceCount, StoredKeys::Get(StoredKeys::DiceCount) + 1);
  RefreshHandAndBag();

  // The hidden die is what makes a second press fail the test at the top.
  Show(&die.gameObject(), false);
  Show(HolderOf(die), false);
  ShowForSale(CellOf(die), false);
  AddGold(-cellRewardDice);
  // Runs after the payment so that prices and upgrade covers are judged by the gold that remains.
  UpdatePriceColors();
  RealyCloseBuyNewDice();
}

// Serves both a refusal and the end of a purchase. pendingDice stays set, and the hidden window
// keeps it from being bought.
void MovingDice::RealyCloseBuyNewDice() {
  if (soundManager) soundManager->InstSound(click);
  Show(windowIsRealyBuy, false);
  if (soundManager) soundManager->InstSound(windowClose);
}

void MovingDice::CloseShop() {
  if (!IsOpenAndIdle(windowShop)) return;
  if (soundManager) {
    soundManager->InstSound(click);
    soundManager->InstSound(windowClose);
  }
  // Both routines are started side by side: the return to the map does not wait here for the
  // window to finish closing.
  StartRoutine(CloseWindowRoutine(windowShop));
  StartRoutine(ReturnToMapRoutine());
}
