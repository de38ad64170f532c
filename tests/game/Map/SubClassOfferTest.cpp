// The end window after a boss: the sub-class offer along the tree, reloads included, the way on to the next
// map level, and the won run that leaves only the way back to the menu.
#include "MapSceneSupport.h"

namespace map_test {
namespace {

using Warrior = Hero::WarriorType;

// A boss just beaten on the last node of the map level: what a continued run finds.
MapKeys AfterBoss(int mapLevel, int bossDeath, int heroLevel) {
  return {.mapLevel = mapLevel,
          .map = 1,
          .position = 0,
          .pending = 0,
          .bossDeath = bossDeath,
          .heroLevel = heroLevel,
          .mapBoss = 0};
}

void ReloadOnBossNode(RunFlow& run, const MapKeys& keys) {
  StoreMapKeys(keys);
  // The boss node is the last of every authored map.
  const int last = static_cast<int>(run.controller->eventsMap_1.size()) - 1;
  StoredKeys::Set(StoredKeys::MapPosHero, last);
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, last);
  Reload(run);
}

TEST(SubClassOffer, TheOfferFollowsTheTreeOfSubClasses) {
  struct Case {
    int heroLevel;
    int bossDeath;
    int first;
    int second;
  };
  // After a boss a sub-class is offered its two successors; one chosen before a reload is offered the same
  // pair again with its own marked; a sub-class at the end of its branch is offered nothing.
  const Case cases[] = {
      {0, 1, 1, 2}, {1, 2, 3, 5}, {2, 2, 4, 6}, {1, 1, 1, 2}, {6, 2, 4, 6}, {0, 2, 1, 2}, {3, 3, 0, 0},
  };
  RunFlow run;
  for (const Case& c : cases) {
    ReloadOnBossNode(run, AfterBoss(c.bossDeath >= 3 ? 2 : c.bossDeath - 1, c.bossDeath, c.heroLevel));
    MovingDice& controller = *run.controller;
    ASSERT_TRUE(controller.hero->windowLose->activeSelf()) << c.heroLevel << "/" << c.bossDeath;
    EXPECT_EQ(controller.newHeroChoice1, c.first) << c.heroLevel << "/" << c.bossDeath;
    EXPECT_EQ(controller.newHeroChoice2, c.second) << c.heroLevel << "/" << c.bossDeath;
    EXPECT_EQ(controller.endOffer->activeSelf(), c.first != 0);
    EXPECT_EQ(controller.endResult->activeSelf(), c.bossDeath >= 3);
    if (c.first != 0) {
      EXPECT_TRUE(controller.animatorWarrior_1[c.first]->activeSelf());
      EXPECT_TRUE(controller.animatorWarrior_2[c.second]->activeSelf());
      EXPECT_EQ(controller.newHeroSelect[0]->activeSelf(), c.heroLevel == c.first);
      EXPECT_EQ(controller.newHeroSelect[1]->activeSelf(), c.heroLevel == c.second);
    }
  }
}

TEST(SubClassOffer, TheSecondOfferIsTakenByPointerAndTheNextMapStartsWithItsFigure) {
  RunFlow run;
  ReloadOnBossNode(run, AfterBoss(0, 1, 0));
  MovingDice& controller = *run.controller;
  run.player.Click("WindowCanvas/EndWindow/Panel/Offer/Second");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::HeroLevel), 2);
  EXPECT_EQ(controller.hero->warriorType, Warrior::knight);
  EXPECT_TRUE(controller.newHeroSelect[1]->activeSelf());
  EXPECT_FALSE(controller.newHeroSelect[0]->activeSelf());

  // A reload before going on offers the same pair, the knight marked: never the knight's successors.
  Reload(run);
  EXPECT_EQ(run.controller->newHeroChoice1, 1);
  EXPECT_EQ(run.controller->newHeroChoice2, 2);
  EXPECT_TRUE(run.controller->newHeroSelect[1]->activeSelf());

  const engine::Vector2 goOn = run.player.AimPoint(run.Get("WindowCanvas/EndWindow/Panel/GoOn"));
  run.player.Click("WindowCanvas/EndWindow/Panel/GoOn");
  // A second press while the window closes reaches nothing.
  run.player.MoveTo(goOn);
  run.player.Press();
  run.player.Release();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapLevel), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Map), 0);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 0);
  run.Seconds(3.5);
  EXPECT_TRUE(run.controller->allMaps[1]->activeSelf());
  EXPECT_TRUE(run.controller->allWarriorMap[2]->activeSelf());
  EXPECT_EQ(run.controller->ReachableNodes(0), std::vector<int>{0});
  EXPECT_FALSE(run.controller->hero->windowLose->activeSelf());
}

TEST(SubClassOffer, AfterTheThirdBossTheRunIsWonAndOnlyTheMenuIsOffered) {
  RunFlow run;
  ReloadOnBossNode(run, AfterBoss(2, 3, 4));
  MovingDice& controller = *run.controller;
  EXPECT_FALSE(controller.endOffer->activeSelf());
  EXPECT_FALSE(controller.endGoOnButton->activeSelf());
  EXPECT_TRUE(controller.endMenuButton->activeSelf());
  EXPECT_EQ(controller.endTitle->text, "Victory! The run is won.");
  // In the offer's place: the hero as he stands, in full, over the map level he reached.
  ASSERT_TRUE(controller.endResult->activeSelf());
  for (int subClass = 0; subClass < static_cast<int>(controller.endWarriorFigures.size()); ++subClass)
    EXPECT_EQ(controller.endWarriorFigures[subClass]->activeSelf(), subClass == 4) << subClass;
  EXPECT_FLOAT_EQ(controller.endWarriorFigures[4]->GetComponent<engine::ui::Image>()->color.a, 1);
  EXPECT_EQ(controller.endLevelName->text, "The Swamp");
  controller.CloseSelectNewHero();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapLevel), 2) << "there is no fourth map level";
}

TEST(SubClassOffer, AMageIsOfferedNothingAndKeepsItsSubClass) {
  RunFlow run;
  ReloadOnBossNode(run, AfterBoss(0, 1, 0));
  MovingDice& controller = *run.controller;
  controller.hero->heroType = Hero::HeroType::mage;
  controller.OfferNewHeroChoices();
  EXPECT_FALSE(controller.endOffer->activeSelf());
  controller.SelectNewHero_1();
  controller.SelectNewHero_2();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::HeroLevel), 0);
}

}  // namespace
}  // namespace map_test
