// The reward window of a won ordinary or elite fight, the colours of every price by the gold there is,
// and the paid full heal.
#include <algorithm>
#include <optional>
#include <string>

#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "Scripts/MovingDice/RunTexts.h"
#include "Scripts/MovingDice/SpendingViews.h"
#include "Scripts/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

using namespace SpendingViews;

namespace {

// A cover over a die that cannot be upgraded: half dark, or clear in the shop (where it only keeps the
// press away).
constexpr float kCoverAlpha = 0.5f;
constexpr int kLargestUpgradableValue = 11;
constexpr int kFullHeal = 80000;

}  // namespace

void MovingDice::OpenRewardWindow() {
  engine::Log::Info("Open Reward");
  UpdatePriceColors();
  FillRewardDice();
  if (soundManager) soundManager->InstSound(windowOpen);
  if (hero) {
    for (const auto* label : {&hero->roundShieldTxt, &hero->roundHealTxt}) {
      if (*label) (*label)->gameObject().SetActive(false);
    }
    Show(hero->armorObj, false);
    Show(hero->armorObj2, false);
  }
  if (!windowReward) {
    engine::Log::Error("OpenRewardWindow: the run controller has no reward window");
    return;
  }
  OpenWindow(*windowReward);
}

void MovingDice::UpdatePriceColors() {
  if (hero) Show(btnRestoreHp, hero->curLife != hero->allLife);
  Colour(cellRewardRestoreHpTxt, gold >= cellRewardRestoreHP, kAffordablePrice);
  Colour(cellRewardUpgradeTxt, gold >= cellRewardUpgrade, kAffordablePrice);
  for (const auto& label : cellRewardDiceTxt) Colour(label, gold >= cellRewardDice, kAffordableItemPrice);

  for (const engine::Ref<Dice>& view : allHeroDice) {
    if (view) Show(CoverOf(*view), false);
  }
  const bool forgeEvent = IsShown(windowWitch) || IsShown(windowGypsy) || IsShown(windowSmith);
  if (!forgeEvent) {
    const float alpha = IsShown(windowShop) ? 0 : kCoverAlpha;
    for (const engine::Ref<Dice>& view : allHeroDice) {
      if (!view) continue;
      const bool upgradable = view->value <= kLargestUpgradableValue && gold >= cellRewardUpgrade;
      if (upgradable) continue;
      engine::SceneObject* cover = CoverOf(*view);
      Show(cover, true);
      if (auto* image = cover ? cover->GetComponent<engine::ui::Image>() : nullptr) {
        image->color = engine::Color(0, 0, 0, alpha);
      }
    }
  }

  for (const auto& label : cellShopDiceTxt) Colour(label, gold >= cellRewardDice, kAffordableItemPrice);
  for (const auto& label : cellShopRelicTxt) Colour(label, gold >= cellShopRelic, kAffordableItemPrice);
}

void MovingDice::FillRewardDice() {
  offeredDiceTypes.clear();
  for (size_t i = 0; i < rewardDices.size(); ++i) {
    Dice* die = rewardDices[i].get();
    if (!die) continue;
    die->value = engine::Random::Range(1, 4);
    if (!PutOnOffer(*die)) continue;
    if (i < rewardDicesName.size()) {
      SetLabel(rewardDicesName[i],
               RunTexts::Translated(die->nameDicesWithoutColor.size() > static_cast<size_t>(rolledDiceType)
                                        ? die->nameDicesWithoutColor[rolledDiceType]
                                        : std::string()));
    }
    if (i < rewardDicesStars.size() && rewardDicesStars[i]) {
      ShowStars(*rewardDicesStars[i], rolledDiceTier);
      CentreShownStars(*rewardDicesStars[i]);
    }
    die->Refresh();
  }
}

bool MovingDice::PutOnOffer(Dice& die) {
  engine::SceneObject* cell = CellOf(die);
  const std::optional<DiceType> kind = RollNewOfferKind(die);
  if (!kind) {
    // The level's pool has no kind left that this offer lacks: the cell stays empty.
    Show(&die.gameObject(), false);
    Show(HolderOf(die), false);
    ShowEmptyCell(cell);
    return false;
  }
  die.diceType = *kind;
  Show(&die.gameObject(), true);
  Show(HolderOf(die), true);
  ShowForSale(cell, true);
  return true;
}

std::optional<DiceType> MovingDice::RollNewOfferKind(Dice& die) {
  for (int attempt = 0; attempt < kMaxOfferRedraws; ++attempt) {
    const DiceType kind = RollOfferDiceType(die);
    if (std::find(offeredDiceTypes.begin(), offeredDiceTypes.end(), kind) == offeredDiceTypes.end()) {
      offeredDiceTypes.push_back(kind);
      return kind;
    }
  }
  engine::Log::Warning("the level's dice pool has no kind left for " + die.gameObject().name +
                       "; its place in the offer stays empty");
  return std::nullopt;
}

void MovingDice::CloseWindowReward() {
  if (StoredKeys::Get(StoredKeys::IsTutor)) return;
  // A second press while the window closes would start a second way back to the map.
  if (!IsOpenAndIdle(windowReward)) return;
  if (soundManager) {
    soundManager->InstSound(click);
    soundManager->InstSound(windowClose);
  }
  StartRoutine(CloseWindowRoutine(windowReward));
  if (typeLevel == TypeLevel::eliteBattle) {
    OpenEliteRelicReward();
  } else {
    StartRoutine(ReturnToMapRoutine());
  }
}

void MovingDice::RestoreHp() {
  if (gold < cellRewardRestoreHP) return;
  Show(btnRestoreHp, false);
  if (soundManager) soundManager->InstSound(buySnd);
  if (hero) {
    hero->Heal(kFullHeal);
    // The heal reaches the hero's life only after its cast; the paid life is kept at once, so leaving the
    // level before that cannot lose it.
    StoredKeys::Set(StoredKeys::Life, hero->allLife);
  }
  AddGold(-cellRewardRestoreHP);
  UpdatePriceColors();
  // The recolouring shows the button while life has not risen yet; the heal is paid for.
  Show(btnRestoreHp, false);
}
