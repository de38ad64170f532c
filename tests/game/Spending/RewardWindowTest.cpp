/*
 * Plays through the reward window after a fight: price colours, the heal, the dice on offer,
 * buying one through the confirm window, and moving on to the relic offer. Tests either press
 * buttons by path or call the controller directly, the latter to reach it when a button would be
 * hidden or closing. Gold, life and the dice collection are read back from the stored keys, so a
 * purchase counts only once it is written there.
 */
#include <set>

#include "Scripts/MovingDice/SpendingViews.h"
#include "SpendingFixture.h"
#include "engine/core/Log.h"

using namespace spending_test;

namespace {

// The colour expected on a price the player cannot pay; its green of 0.4 sets it apart from the
// affordable colours.
const engine::Color kRed{1, 0.4f, 0.4f, 1};

// Compares red, green and blue within a small tolerance and ignores alpha, so a faded label still
// matches.
bool SameColour(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

}  // namespace

// Other tests index these lists directly, such as rewardDices[2], and count on a die costing 20,
// as in 45 - 20 = 25. A changed layout or price shows up here by name.
TEST(RewardWindowTest, TheSceneIsWiredWhole) {
  SpendingScene scene;
  EXPECT_EQ(scene.controller->rewardDices.size(), 3u);
  EXPECT_EQ(scene.controller->shopDices.size(), 4u);
  EXPECT_EQ(scene.controller->shopRelics.size(), 3u);
  EXPECT_EQ(scene.controller->rewardRelics.size(), 3u);
  EXPECT_EQ(scene.controller->cellRewardDice, 20);
}

TEST(RewardWindowTest, PricesAreRedBelowThePriceAndAffordableFromIt) {
  SpendingScene scene;
  MovingDice& c = *scene.controller;
  struct Case {
    const char* price;
    int amount;
    engine::Ref<engine::ui::Text> label;
    engine::Color affordable;
  };
  const Case cases[] = {
      {"heal", c.cellRewardRestoreHP, c.cellRewardRestoreHpTxt, SpendingViews::kAffordablePrice},
      {"upgrade", c.cellRewardUpgrade, c.cellRewardUpgradeTxt, SpendingViews::kAffordablePrice},
      {"reward die", c.cellRewardDice, c.cellRewardDiceTxt[2], SpendingViews::kAffordableItemPrice},
      {"shop die", c.cellRewardDice, c.cellShopDiceTxt[0], SpendingViews::kAffordableItemPrice},
      {"shop relic", c.cellShopRelic, c.cellShopRelicTxt[1], SpendingViews::kAffordableItemPrice},
  };
  for (const Case& price : cases) {
    // One below, exactly at and one above the price: for a die at 20 that is 19, 20 and 21 gold.
    // Only 19 may be red, so a strict comparison instead of "at least" would fail at delta 0.
    for (int delta : {-1, 0, 1}) {
      SCOPED_TRACE(std::string(price.price) + " " + std::to_string(delta));
      scene.SetGold(price.amount + delta);
      c.UpdatePriceColors();
      EXPECT_TRUE(SameColour(price.label->color, delta < 0 ? kRed : price.affordable));
    }
  }
}

TEST(RewardWindowTest, AFullHealIsPaidStoredAtOnceAndRecolours) {
  SpendingScene scene({{DiceType::plus, 3}}, 25);
  // Life is lowered before the window opens, because a hero at full life gets no heal button to
  // press.
  scene.hero->allLife = 40;
  scene.hero->curLife = 12;
  scene.controller->OpenRewardWindow();
  scene.Settle();
  ASSERT_TRUE(scene.Shown(scene.controller->btnRestoreHp));
  scene.Click(scene.Panel("Reward") + "/Services/Heal/Button");
  // There is no Settle after the click, so life and gold must be written by the press itself. The
  // 25 gold covers the heal exactly, and the labels must turn red without the test asking for a
  // recolour.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Life), 40);
  EXPECT_EQ(scene.Gold(), 0);
  EXPECT_FALSE(scene.Shown(scene.controller->btnRestoreHp));
  EXPECT_TRUE(SameColour(scene.controller->cellRewardRestoreHpTxt->color, kRed));
  EXPECT_TRUE(SameColour(scene.controller->cellRewardDiceTxt[0]->color, kRed));
}

TEST(RewardWindowTest, AHeroAtFullLifeSeesNoHealAndShortGoldBuysNone) {
  // 24 gold is one short of the heal. The fixture's hero starts at 40 of 40, so at first the
  // button is hidden because of life, not gold.
  SpendingScene scene({{DiceType::plus, 3}}, 24);
  scene.controller->OpenRewardWindow();
  EXPECT_FALSE(scene.Shown(scene.controller->btnRestoreHp));
  scene.hero->curLife = 30;
  // UpdatePriceColors also refreshes the heal button. It comes back at 30 of 40 life although the
  // gold is short, so RestoreHp itself has to refuse the sale.
  scene.controller->UpdatePriceColors();
  EXPECT_TRUE(scene.Shown(scene.controller->btnRestoreHp));
  scene.controller->RestoreHp();
  EXPECT_EQ(scene.Gold(), 24);
  EXPECT_TRUE(scene.Shown(scene.controller->btnRestoreHp));
}

TEST(RewardWindowTest, RewardDiceAreOneToThreeOfDifferentKindsWithTheirTiersStars) {
  SpendingScene scene;
  scene.controller->typeLevel = MovingDice::TypeLevel::battle;
  // Stars left over from a richer offer are hidden again.
  for (const auto& stars : scene.controller->rewardDicesStars)
    for (int i = 0; i < stars->childCount(); ++i) stars->GetChild(i)->SetActive(true);
  // The draws are not scripted here, so the fill is repeated to meet many combinations. Refilling
  // the same cells also shows that nothing from the previous round lingers.
  for (int round = 0; round < 20; ++round) {
    scene.controller->FillRewardDice();
    std::set<DiceType> kinds;
    for (size_t i = 0; i < scene.controller->rewardDices.size(); ++i) {
      const Dice& die = *scene.controller->rewardDices[i];
      EXPECT_GE(die.value, 1);
      EXPECT_LE(die.value, 3);
      kinds.insert(die.diceType);
      const SceneObject& stars = *scene.controller->rewardDicesStars[i];
      // A battle's dice carry one star: child 0 is on, the rest are off.
      for (int s = 0; s < stars.childCount(); ++s) EXPECT_EQ(stars.GetChild(s)->activeSelf(), s < 1);
    }
    // The set drops duplicates, so it is as large as the offer only if no kind came up twice.
    EXPECT_EQ(kinds.size(), scene.controller->rewardDices.size());
  }
}

TEST(RewardWindowTest, APoolShorterThanTheOfferLeavesItsLastCellsEmpty) {
  SpendingScene scene;
  scene.controller->typeLevel = MovingDice::TypeLevel::battle;
  // The pool must be replaced before the fill. Two kinds for three cells leave the third, index 2,
  // without a die.
  scene.controller->dicesFirstLevel = {DiceType::plus, DiceType::minus};
  scene.controller->FillRewardDice();
  int shown = 0;
  for (const auto& die : scene.controller->rewardDices) shown += die->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  // The cell sits two levels above its die. Its last child is the sold mark and child 2 the price,
  // so reordering a cell's children breaks these checks.
  SceneObject& emptyCell = *scene.controller->rewardDices[2]->gameObject().parent()->parent();
  EXPECT_FALSE(emptyCell.GetChild(emptyCell.childCount() - 1)->activeSelf()) << "no sold mark";
  EXPECT_FALSE(emptyCell.GetChild(2)->activeSelf()) << "no price";
}

TEST(RewardWindowTest, BuyingAdieStoresItPaysAndMarksItSoldOnce) {
  // 45 gold pays for two dice at 20 each. After the first purchase 25 is left, still enough for
  // another, so the later refusals come from the cell being sold and not from lack of gold.
  SpendingScene scene({{DiceType::plus, 3}, {DiceType::minus, 2}}, 45);
  scene.controller->OpenRewardWindow();
  scene.Settle();
  Dice& die = *scene.controller->rewardDices[1];
  const DiceType kind = die.diceType;
  scene.Click(scene.Panel("Reward") + "/Die 1");
  scene.Settle();
  ASSERT_TRUE(scene.Shown(scene.controller->windowIsRealyBuy));
  scene.Click(scene.Panel("ConfirmBuyDie") + "/Yes");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), 3);
  // Records count from 0, and two dice were stored at the start, so the bought one is record 2.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceType(2)), static_cast<int>(kind));
  EXPECT_EQ(scene.Gold(), 25);
  EXPECT_FALSE(die.gameObject().activeInHierarchy());
  SceneObject& cell = scene.Get(scene.Panel("Reward") + "/Die 1");
  EXPECT_TRUE(cell.GetChild(cell.childCount() - 1)->activeSelf());
  // A second confirm, or a press on the sold cell, buys nothing more.
  scene.controller->RealyBuyNewDice();
  scene.controller->BuyNewDice(&die);
  scene.Settle();
  EXPECT_FALSE(scene.Shown(scene.controller->windowIsRealyBuy));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), 3);
  EXPECT_EQ(scene.Gold(), 25);
}

TEST(RewardWindowTest, TheConfirmTestsThePriceAgainSoGoldNeverGoesNegative) {
  // Exactly the price is enough to open the confirm window. The gold then falls to 5 while it is
  // open, so RealyBuyNewDice has to compare again. It closes the window without a sale.
  SpendingScene scene({{DiceType::plus, 3}}, 20);
  scene.controller->OpenRewardWindow();
  scene.Settle();
  scene.controller->BuyNewDice(scene.controller->rewardDices[0].get());
  ASSERT_TRUE(scene.Shown(scene.controller->windowIsRealyBuy));
  scene.SetGold(5);  // spent meanwhile
  scene.controller->RealyBuyNewDice();
  EXPECT_EQ(scene.Gold(), 5);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), 1);
  EXPECT_FALSE(scene.Shown(scene.controller->windowIsRealyBuy));
  // And with too little gold the confirm does not open at all.
  scene.controller->BuyNewDice(scene.controller->rewardDices[0].get());
  EXPECT_FALSE(scene.Shown(scene.controller->windowIsRealyBuy));
}

TEST(RewardWindowTest, ATutorialRunBuysNoDieAndKeepsTheRewardOpen) {
  SpendingScene scene;
  // The default 100 gold would pay for any die here, so it is the tutorial flag that blocks the
  // purchase. The same flag makes CloseWindowReward leave the window open.
  StoredKeys::Set(StoredKeys::IsTutor, true);
  scene.controller->OpenRewardWindow();
  scene.Settle();
  scene.controller->BuyNewDice(scene.controller->rewardDices[0].get());
  scene.controller->CloseWindowReward();
  scene.Settle();
  EXPECT_FALSE(scene.Shown(scene.controller->windowIsRealyBuy));
  EXPECT_TRUE(scene.Shown(scene.controller->windowReward));
}

TEST(RewardWindowTest, AfterAnEliteTheCloseOpensOneRelicOfferEvenWhenPressedTwice) {
  SpendingScene scene;
  scene.controller->typeLevel = MovingDice::TypeLevel::eliteBattle;
  scene.controller->OpenRewardWindow();
  scene.Settle();
  // The pool size is read before closing. One offer takes three relics out of it, so a second
  // offer opened by the repeated press would leave the pool six short instead of three.
  const size_t pool = scene.controller->allSkillsCurrent.size();
  scene.Click(scene.Panel("Reward") + "/Continue");
  scene.controller->CloseWindowReward();  // a second press while it closes
  scene.Settle();
  EXPECT_FALSE(scene.Shown(scene.controller->windowReward));
  EXPECT_TRUE(scene.Shown(scene.controller->windowRewardRelic));
  EXPECT_EQ(scene.controller->allSkillsCurrent.size(), pool - 3);
  for (const auto& slot : scene.controller->rewardRelics) EXPECT_TRUE(slot->gameObject().activeInHierarchy());
}
