// Spending on the real run scene, by pointer input alone: a fight is won, its reward window buys a die and
// the full heal; a shop level then sells a relic and a die upgrade; the save read back holds all of it.
#include "RunSceneFlow.h"

#include "Scripts/Skill.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"
#include "engine/ui/Button.h"

namespace run_flow {
namespace {

std::string Panel(const std::string& window) {
  return "WindowCanvas/" + window + "/Panel";
}

// A null reference counts as not shown, and so does a window under an inactive parent.
bool Shown(const engine::Ref<SceneObject>& window) {
  return window && window->activeInHierarchy();
}

}  // namespace

TEST(SpendRunFlow, AFightsRewardAndAShopAreSpentWithTheMouseAndSaved) {
  RunOptions options;
  // Below full life, so that there is something to heal; the stored run takes a life only when it
  // is above zero.
  options.life = 15;
  RunFlow run(options);
  // Set once the run is built, since RunFlow stores no gold itself. AddGold(0) then goes through
  // the controller's own gold code without changing the sum.
  StoredKeys::Set(StoredKeys::Gold, 150);
  run.controller->AddGold(0);

  run.EnterFight();
  run.PlayOutTheFight();
  ASSERT_TRUE(Shown(run.controller->windowReward));
  run.Seconds(0.5);
  // Read after the fight, so whatever it paid is already in this figure and only the purchases
  // come off it.
  const int goldAfterFight = StoredKeys::Get(StoredKeys::Gold);
  const int dice = StoredKeys::Get(StoredKeys::DiceCount);
  // Noted before the sale, so the last checks don't depend on what the window does with its offer
  // afterwards.
  const DiceType bought = run.controller->rewardDices[1]->diceType;

  run.player.Click(Panel("Reward") + "/Die 1");
  run.Seconds(0.5);
  run.player.Click(Panel("ConfirmBuyDie") + "/Yes");
  run.Seconds(0.5);
  ASSERT_TRUE(Shown(run.controller->btnRestoreHp)) << "the hero is hurt";
  run.player.Click(Panel("Reward") + "/Services/Heal/Button");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Life), run.controller->hero->allLife);
  run.player.Click(Panel("Reward") + "/Continue");
  run.Seconds(4);
  EXPECT_FALSE(Shown(run.controller->windowReward));

  run.EnterLevel(MovingDice::TypeLevel::shop);
  run.Seconds(1);
  ASSERT_TRUE(Shown(run.controller->windowShop));
  const TypeRelic relic = run.controller->shopRelics[0]->typeRelic;
  run.player.Click(Panel("Shop") + "/Goods/Relic 0");
  run.Seconds(0.5);
  run.player.Click(Panel("ConfirmBuyRelic") + "/Yes");
  run.Seconds(0.5);
  run.player.Click(Panel("Shop") + "/Upgrade/Button");
  run.Seconds(0.5);
  ASSERT_TRUE(Shown(run.controller->windowAllDice));
  const int firstValue = StoredKeys::Get(StoredKeys::DiceValue(0));
  run.player.Click(run.controller->allHeroDice[0]->gameObject());
  run.Seconds(0.5);
  run.player.Click(run.controller->updatePlus->gameObject());
  run.player.Click(Panel("Upgrade") + "/Yes");
  run.Seconds(0.5);
  run.player.Click(Panel("Deck") + "/Close");
  run.Seconds(0.5);
  run.player.Click(Panel("Shop") + "/Close");
  run.Seconds(4);
  EXPECT_FALSE(Shown(run.controller->windowShop));

  // Saved first, then reset and started again on the same data folder, so the checks below read
  // what was written and not what memory still held.
  engine::SaveStore::Save();
  engine::SaveStore::ResetForTests();
  auto configuration = engine::SaveStoreConfiguration::Default(run.game.test.dataFolder());
  configuration.syncToDisk = false;
  engine::SaveStore::Start(configuration);
  // The four purchases come to 115 together.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), goldAfterFight - 20 - 25 - 55 - 15);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceCount), dice + 1);
  // Records count from zero, so the old count is the new die's index: with seven dice before, it
  // is record 7.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceType(dice)), static_cast<int>(bought));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::DiceValue(0)), firstValue + 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::SkillCount), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Skill(0)), static_cast<int>(relic));
}

}  // namespace run_flow
