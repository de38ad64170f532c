/*
 * Checks what the hero takes from the save store as its scene loads, namely sub-class, life and
 * item slots, and the scores it later works out from stored results. The order matters: the rig is
 * created first, then the keys are stored, then Build loads the scene in which the hero reads
 * them. Stored values out of range are logged and replaced by usable ones.
 */
#include "HeroTestSupport.h"

using namespace hero_test;

namespace {

using Type = Hero::HeroType;

TEST(HeroCreation, TheStoredHeroLevelPicksTheSubClassResources) {
  struct Case {
    Type type;
    int heroLevel;
    int chosen;  // the sub-class actually used
    bool logged;
  };
  // Warriors have sub-classes 0 to 6, mages only 0. A level outside its class falls back to 0 with
  // a log line, so 1 is fine for a warrior but not for a mage.
  const Case cases[] = {
      {Type::warrior, 0, 0, false}, {Type::warrior, 2, 2, false}, {Type::warrior, 6, 6, false},
      {Type::warrior, 7, 0, true},  {Type::warrior, -1, 0, true}, {Type::mage, 0, 0, false},
      {Type::mage, 1, 0, true},
  };
  for (const Case& c : cases) {
    // A new rig for each case also keeps the log apart: mage level 0 follows a logged case and
    // expects no line.
    HeroRig rig;
    StoredKeys::Set(StoredKeys::HeroLevel, c.heroLevel);
    rig.Build({.heroType = c.type});
    Hero& hero = *rig.hero;
    const bool mage = c.type == Type::mage;
    // For a warrior at level 7 this gives "Warrior0_", so the names below must come from the
    // fallback and not from the stored level.
    const std::string tag = (mage ? "Mage" : "Warrior") + std::to_string(c.chosen) + "_";
    SCOPED_TRACE(tag + " from HeroLevel " + std::to_string(c.heroLevel));
    EXPECT_EQ(hero.allLife, mage ? 15 : 20);
    EXPECT_EQ(hero.curLife, hero.allLife);
    const auto& figures = mage ? hero.allMage : hero.allWarrior;
    EXPECT_EQ(hero.skeleton.get(), figures[c.chosen].get());
    EXPECT_TRUE(hero.skeleton->gameObject().activeSelf());
    // Looks at one figure that was not chosen: number 1 if 0 was chosen, otherwise 0. A class with
    // a single figure has no other to check.
    EXPECT_FALSE(figures.size() > 1 && figures[c.chosen == 0 ? 1 : 0]->gameObject().activeSelf());
    EXPECT_EQ(hero.animationIdle.name, tag + "idle");
    EXPECT_EQ(hero.animationHit.name, tag + "hit");
    EXPECT_EQ(hero.animationCast.name, tag + "cast");
    EXPECT_EQ(hero.animationAttack.name, tag + "attack");
    EXPECT_EQ(hero.dissolveMaterial->name, tag + "dissolve");
    EXPECT_EQ(hero.baseMaterial->name, tag + "base");
    if (mage) {
      EXPECT_EQ(hero.mageType, Hero::MageType::rookie);
    } else {
      EXPECT_EQ(static_cast<int>(hero.warriorType), c.chosen);
    }
    EXPECT_EQ(Log::Contains("HeroLevel"), c.logged);
  }
}

TEST(HeroCreation, AListShorterThanTheSubClassesIsLoggedNotRead) {
  HeroRig rig;
  StoredKeys::Set(StoredKeys::HeroLevel, 1);
  rig.game.Build([&rig](Scene&) {
    rig.BuildScene({});
    // The lists are cut inside the builder, after BuildScene has filled them and before the hero
    // reads them. One entry is left in the first and none in the second, so index 1 is missing
    // from both.
    rig.hero->animationHitWarrior.resize(1);
    rig.hero->startMaterialsWarrior.clear();
  });
  rig.Frames(1);
  EXPECT_EQ(rig.hero->animationHit.name, "");
  EXPECT_EQ(rig.hero->baseMaterial, nullptr);
  // Each list is checked by itself: the idle animation still loads although two others are
  // missing.
  EXPECT_EQ(rig.hero->animationIdle.name, "Warrior1_idle");
  EXPECT_TRUE(Log::Contains("animationHitWarrior has no entry 1"));
  EXPECT_TRUE(Log::Contains("startMaterialsWarrior has no entry 1"));
}

TEST(HeroSetUp, LifeComesFromTheStoreWhenSet) {
  struct Case {
    int stored;
    int life;
    bool logged;
  };
  // A stored 0 counts as not set and gives full life without a log line. The full 20 is still
  // accepted, while 999 and -4 are logged and replaced by 20.
  for (Case c : {Case{0, 20, false}, Case{7, 7, false}, Case{20, 20, false}, Case{999, 20, true},
                 Case{-4, 20, true}}) {
    HeroRig rig;
    StoredKeys::Set(StoredKeys::Life, c.stored);
    rig.Build();
    EXPECT_EQ(rig.hero->curLife, c.life) << c.stored;
    EXPECT_EQ(rig.LifeText(), std::to_string(c.life) + "/20");
    // The bars start at the stored share without a tween: 7 of 20 shows 0.35 on both straight
    // away.
    EXPECT_FLOAT_EQ(rig.LifeBar(), c.life / 20.0f);
    EXPECT_FLOAT_EQ(rig.BackBar(), c.life / 20.0f);
    EXPECT_EQ(rig.ArmorText(), "0");
    EXPECT_FALSE(rig.Shown(rig.hero->armorObj));
    EXPECT_EQ(Log::Contains("stored Life"), c.logged) << c.stored;
  }
}

TEST(HeroSetUp, AFirstLoadCreatesThreeEmptySlotsInOrder) {
  HeroRig rig;
  rig.Build();
  // Nothing was stored before, so the hero itself has written the count and the three empty
  // entries.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryCount), 3);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(slot)), "cellEmpty");
    EXPECT_TRUE(rig.slots[slot]->gameObject().activeSelf());
    EXPECT_EQ(rig.slots[slot]->typeItem, UseItem::TypeItem::none);
    EXPECT_FALSE(rig.slots[slot]->curSprite->enabled());
  }
}

TEST(HeroSetUp, AContinuedRunKeepsTheStoredSlots) {
  HeroRig rig;
  // A stored count marks a run already begun, and the entries must not be overwritten with empty
  // ones.
  StoredKeys::Set(StoredKeys::InventoryCount, 3);
  StoredKeys::Set(StoredKeys::InventoryItem(0), std::string("cellEmpty"));
  StoredKeys::Set(StoredKeys::InventoryItem(1), std::string("item_fire"));
  StoredKeys::Set(StoredKeys::InventoryItem(2), std::string("item_shield"));
  rig.Build();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(1)), "item_fire");
  EXPECT_EQ(rig.slots[1]->typeItem, UseItem::TypeItem::massFire);
  EXPECT_EQ(rig.slots[1]->curSprite->sprite, "Items/item_fire");
  EXPECT_TRUE(rig.slots[1]->curSprite->enabled());
  EXPECT_EQ(rig.slots[2]->typeItem, UseItem::TypeItem::shield);
}

TEST(HeroSetUp, OnlyTheStoredNumberOfSlotsIsShownAndABadCountIsClamped) {
  struct Case {
    int stored;
    int shown;
    bool logged;
  };
  // A count of 9 is cut to the three slots that exist, and -2 is raised to 0.
  for (Case c : {Case{2, 2, false}, Case{1, 1, false}, Case{9, 3, true}, Case{-2, 0, true}}) {
    HeroRig rig;
    StoredKeys::Set(StoredKeys::InventoryCount, c.stored);
    rig.Build();
    int shown = 0;
    for (UseItem* slot : rig.slots) shown += slot->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shown) << c.stored;
    EXPECT_EQ(Log::Contains("InventoryCount"), c.logged) << c.stored;
    EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryCount), c.stored);  // the store is left as it was
  }
}

TEST(HeroScore, TheRunScoreWeighsTheStoredResults) {
  HeroRig rig;
  rig.Build();
  StoredKeys::Set(StoredKeys::GameScore, 7);
  StoredKeys::Set(StoredKeys::BattleEasy, 3);
  StoredKeys::Set(StoredKeys::BattleHard, 2);
  StoredKeys::Set(StoredKeys::BossDeath, 1);
  StoredKeys::Set(StoredKeys::Gold, 45);
  // Each easy battle counts 100, each hard one 250 and each boss 500; gold and the stored game
  // score are added as they are. The keys were set after Build, so the score is read from the
  // store at the time of the call.
  EXPECT_EQ(rig.hero->GetRunScore(), 7 + 300 + 500 + 500 + 45);
  EXPECT_EQ(rig.hero->runScore, 1352);
}

TEST(HeroScore, TheLevelScoreIsReadByTheStoredLevelAndABadLevelCountsZero) {
  HeroRig rig;
  rig.Build();
  rig.hero->scoreForLevel = {10, 20, 30};
  // Level 3 is one past the end of the list. It comes right after the 30 of level 2, so levelScore
  // has to be overwritten with 0 and must not keep the old score.
  for (auto [level, score] : std::vector<std::pair<int, int>>{{0, 10}, {2, 30}, {3, 0}, {-1, 0}}) {
    StoredKeys::Set(StoredKeys::GameLevel, level);
    EXPECT_EQ(rig.hero->GetScoreForLevel(), score) << level;
    EXPECT_EQ(rig.hero->levelScore, score);
  }
  EXPECT_TRUE(Log::Contains("GameLevel"));
}

}  // namespace
