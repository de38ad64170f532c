/*
 * Covers the merchant's shop: the stock drawn on each visit, buying a relic and buying a die.
 * OpenShopLevel brings the scene into the shop, after which the tests open a confirm window,
 * accept, and compare gold, stored records and the sold marks on the goods. Stock is random, so
 * the checks are on properties such as distinct kinds and value ranges, or on whatever kind the
 * slot turned out to hold.
 */
#include <set>

#include "SpendingFixture.h"

using namespace spending_test;

namespace {

// LoadRelics comes before OpenShop so that relics a test stored after the fixture's own load count
// as owned when the stock is drawn.
void OpenShopLevel(SpendingScene& scene) {
  scene.controller->typeLevel = MovingDice::TypeLevel::shop;
  scene.controller->LoadRelics();
  scene.controller->OpenShop();
  scene.Settle();
}

// The mark is the holder's last child, so a child added after it would be taken for the mark. For
// a die the holder is two levels up, for a relic one level.
SceneObject& SoldMark(SceneObject& holder) {
  return *holder.GetChild(holder.childCount() - 1);
}

}  // namespace

TEST(ShopTest, EveryVisitDrawsNewStockOfDifferentKindsAndUnownedRelics) {
  SpendingScene scene;
  StoredKeys::Set(StoredKeys::SkillCount, 1);
  StoredKeys::Set(StoredKeys::Skill(0), 7);
  // Ten visits in one scene give the random stock several chances to repeat a kind or offer the
  // owned relic 7, and let a leftover mark from an earlier visit show.
  for (int visit = 0; visit < 10; ++visit) {
    OpenShopLevel(scene);
    EXPECT_TRUE(scene.Shown(scene.controller->npcMerchantWagon));
    EXPECT_FALSE(scene.controller->field->activeSelf());
    std::set<DiceType> kinds;
    for (const auto& die : scene.controller->shopDices) {
      EXPECT_GE(die->value, 1);
      EXPECT_LE(die->value, 5);
      kinds.insert(die->diceType);
      EXPECT_FALSE(SoldMark(*die->gameObject().parent()->parent()).activeSelf());
    }
    EXPECT_EQ(kinds.size(), scene.controller->shopDices.size());
    // A shop's dice come from the tier-two pool: two stars each, the other marks hidden.
    for (const auto& stars : scene.controller->shopDicesStars) {
      for (int s = 0; s < stars->childCount(); ++s) EXPECT_EQ(stars->GetChild(s)->activeSelf(), s < 2);
    }
    std::set<int> relics;
    for (const auto& slot : scene.controller->shopRelics) {
      EXPECT_NE(static_cast<int>(slot->typeRelic), 7);
      relics.insert(static_cast<int>(slot->typeRelic));
      EXPECT_FALSE(SoldMark(*slot->gameObject().parent()).activeSelf());
      EXPECT_EQ(slot->nameSkillcur->text, slot->nameSkill);
    }
    EXPECT_EQ(relics.size(), scene.controller->shopRelics.size());
    // Something is bought on the first visit; the next visit's stock shows no sold mark.
    if (visit == 0) {
      // The default 100 gold covers the relic's price of 55, so this first purchase goes through
      // and leaves a mark for the next visit to clear.
      scene.controller->OpenRealyRelicShop(scene.controller->shopRelics[0].get());
      scene.controller->BuyRealyRelic();
    }
    scene.controller->CloseShop();
    scene.Settle();
  }
}

TEST(ShopTest, ARelicBoughtIsStoredPaidAndSoldWhileTheOthersStayForSale) {
  // A relic costs 55, so 60 gold leaves 5, too little for a second one.
  SpendingScene scene({{DiceType::plus, 2}}, 60);
  OpenShopLevel(scene);
  Skill& relic = *scene.controller->shopRelics[1];
  const TypeRelic kind = relic.typeRelic;
  scene.Click(SpendingScene::Panel("Shop") + "/Goods/Relic 1");
  scene.Settle();
  ASSERT_TRUE(scene.Shown(scene.controller->windowIsRealyRelicBuy));
  EXPECT_EQ(scene.controller->buyRelicName->text, relic.nameSkill);
  scene.Click(SpendingScene::Panel("ConfirmBuyRelic") + "/Yes");
  scene.Settle();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::SkillCount), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Skill(0)), static_cast<int>(kind));
  EXPECT_EQ(scene.Gold(), 5);
  EXPECT_TRUE(SoldMark(scene.Get(SpendingScene::Panel("Shop") + "/Goods/Relic 1")).activeSelf());
  EXPECT_FALSE(SoldMark(scene.Get(SpendingScene::Panel("Shop") + "/Goods/Relic 0")).activeSelf());
  EXPECT_TRUE(scene.Shown(scene.controller->windowShop));
  // 5 gold: the other relics cannot be opened, and the buy never runs gold below 0.
  scene.controller->OpenRealyRelicShop(scene.controller->shopRelics[0].get());
  EXPECT_FALSE(scene.Shown(scene.controller->windowIsRealyRelicBuy));
  // OpenRealyRelicShop has just refused, so the pending relic and the window are set by hand. That
  // gets past the first price test and leaves BuyRealyRelic to refuse by its own.
  scene.controller->pendingRelic = scene.controller->shopRelics[0];
  scene.controller->windowIsRealyRelicBuy->SetActive(true);
  scene.controller->BuyRealyRelic();
  EXPECT_EQ(scene.Gold(), 5);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::SkillCount), 1);
}

TEST(ShopTest, DiceAtExactlyThePriceCanBeBoughtAndLeaveTheLabelsRed) {
  SpendingScene scene({{DiceType::plus, 2}}, 20);
  OpenShopLevel(scene);
  scene.Click(SpendingScene::Panel("Shop") + "/Goods/Die 2");
  scene.Settle();
  scene.Click(SpendingScene::Panel("ConfirmBuyDie") + "/Yes");
  EXPECT_EQ(scene.Gold(), 0);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), 2);
  // The collection began with record 0 alone, so the new die is record 1 and must stand last in
  // the bag.
  EXPECT_EQ(scene.controller->diceBag.back(), 1);
  // 0.4 is the green part of the red price colour. The label belongs to die 0 while die 2 was
  // bought, so the whole shop is recoloured, not just the sold cell.
  EXPECT_FLOAT_EQ(scene.controller->cellShopDiceTxt[0]->color.g, 0.4f);
}
