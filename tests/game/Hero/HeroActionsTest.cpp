/*
 * Drives the hero through pick-ups, effects on the whole group of enemies, the attack zoom and the
 * defeat. The tests call Hero's methods directly and read the outcome from enemy counters, item
 * slots, stored keys, sound starts and the log. Game time moves when a test steps the rig by
 * Frames or Seconds, which separates what a call does at once from what its routines do later.
 * Destroyed objects stay reachable until the end of the frame, and several checks depend on that
 * gap.
 */
#include <functional>

#include "HeroTestSupport.h"
#include "Scripts/Bosses/BossGolem.h"
#include "Scripts/Bosses/BossOgre.h"
#include "engine/render/MaterialProperties.h"

using namespace hero_test;

namespace {

using Item = UseItem::TypeItem;
using Kind = PickUp::TypePickUp;

// Counts the frames it lives through; stopped routines stop counting.
Routine CountFrames(int& frames) {
  // The loop has no end of its own and runs until the routine is stopped. The routine holds a
  // reference, so the counter must still exist at its last step.
  for (;;) {
    ++frames;
    co_await NextFrame();
  }
}

struct HeroActions : ::testing::Test {
  HeroRig rig;
  Hero* hero = nullptr;

  void SetUp() override {
    rig.Build({.enemies = 3});
    hero = rig.hero;
  }

  // The potion belongs to the scene but is not handed to the hero; a test passes it to PickUpItem
  // itself, so no collision is involved.
  PickUp& Potion(Kind kind) {
    auto& object = NewObject("Potion");
    object.tag = "Potion";
    auto& potion = object.AddComponent<PickUp>();
    potion.typePickUp = kind;
    return potion;
  }
};

TEST(PickUpKinds, EachPickUpBecomesItsHeldKindWithItsStoredName) {
  struct Case {
    Kind pickUp;
    Item held;
    const char* stored;
  };
  // The kinds are paired by name, so converting by number would be caught wherever the two enums
  // differ in order.
  const Case cases[] = {
      {Kind::massPoison, Item::massPoison, "item_poison"},
      {Kind::massCold, Item::massCold, "item_cold"},
      {Kind::massCurse, Item::massCurse, "item_curse"},
      {Kind::shield, Item::shield, "item_shield"},
      {Kind::cleanDebuff, Item::cleanDebuff, "item_clean"},
      {Kind::rechargeDices, Item::rechargeDices, "item_recharge"},
      {Kind::getExtraMana, Item::getExtraMana, "item_extraMana"},
      {Kind::massFire, Item::massFire, "item_fire"},
      {Kind::massLight, Item::massLight, "item_light"},
      {Kind::massWeak, Item::massWeak, "item_weak"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickUp::HeldKind(c.pickUp), c.held);
    EXPECT_EQ(UseItem::StoredName(c.held), c.stored);
    // Healing kinds exist among the held items, but none of these pick-ups may turn into one.
    EXPECT_NE(PickUp::HeldKind(c.pickUp), Item::heal);
    EXPECT_NE(PickUp::HeldKind(c.pickUp), Item::healMoral);
  }
  EXPECT_EQ(PickUp::HeldKind(static_cast<Kind>(10)), Item::none);
}

TEST_F(HeroActions, PickUpsFillTheLastSlotFirstAndNeverSlotZero) {
  PickUp& first = Potion(Kind::massWeak);
  PickUp& second = Potion(Kind::shield);
  PickUp& third = Potion(Kind::massFire);
  // These are Refs because a potion that was taken is destroyed, and a plain reference to it would
  // dangle after the next frame.
  Ref<SceneObject> firstObject = &first.gameObject();
  Ref<SceneObject> thirdObject = &third.gameObject();

  // Slots are searched from the highest index down: the first potion goes to 2, the second to 1. A
  // successful pick-up updates the store, the slot's kind and picture, the potion count and the
  // sound together; the picture's path is "Items/" followed by the stored name.
  hero->PickUpItem(first);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(2)), "item_weak");
  EXPECT_EQ(rig.slots[2]->typeItem, Item::massWeak);
  EXPECT_EQ(rig.slots[2]->curSprite->sprite, "Items/item_weak");
  EXPECT_TRUE(rig.slots[2]->curSprite->enabled());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Potions), 1);
  EXPECT_EQ(rig.mixer().StartCount("pickUp"), 1);

  hero->PickUpItem(second);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(1)), "item_shield");
  EXPECT_EQ(rig.slots[1]->typeItem, Item::shield);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Potions), 2);

  // A refused potion changes nothing: the count and the sound starts both stay at 2.
  hero->PickUpItem(third);  // slot 0 is empty but never filled
  EXPECT_EQ(rig.slots[0]->typeItem, Item::none);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(0)), "cellEmpty");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Potions), 2);
  EXPECT_EQ(rig.mixer().StartCount("pickUp"), 2);

  rig.Frames(1);
  EXPECT_FALSE(firstObject);
  EXPECT_TRUE(thirdObject);  // the third stays on the field
}

TEST_F(HeroActions, AUsedSlotIsTheNextToFill) {
  hero->PickUpItem(Potion(Kind::massPoison));
  hero->PickUpItem(Potion(Kind::massCold));
  // The poison went to slot 2 and the cold to slot 1. Using slot 2 leaves the higher one free, so
  // the curse lands there and not in slot 0.
  rig.slots[2]->StartUseItem();
  ASSERT_EQ(rig.slots[2]->typeItem, Item::none);
  hero->PickUpItem(Potion(Kind::massCurse));
  EXPECT_EQ(rig.slots[2]->typeItem, Item::massCurse);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::InventoryItem(2)), "item_curse");
}

TEST_F(HeroActions, AHiddenSlotIsSkipped) {
  // The slot is empty, but a switched-off slot does not count as free, so the potion goes one
  // further down.
  rig.slots[2]->gameObject().SetActive(false);
  hero->PickUpItem(Potion(Kind::massPoison));
  EXPECT_EQ(rig.slots[2]->typeItem, Item::none);
  EXPECT_EQ(rig.slots[1]->typeItem, Item::massPoison);
}

TEST_F(HeroActions, APickUpOfUnknownKindIsLoggedAndStays) {
  // The number 42 matches no held item. The potion must not be used up for nothing: it stays in
  // the scene and the count stays 0.
  PickUp& odd = Potion(static_cast<Kind>(42));
  Ref<SceneObject> object = &odd.gameObject();
  hero->PickUpItem(odd);
  rig.Frames(1);
  EXPECT_TRUE(object);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Potions), 0);
  EXPECT_TRUE(Log::Contains("unknown kind 42"));
}

TEST_F(HeroActions, MassEffectsReachEveryEnemyInTheFight) {
  struct Case {
    std::function<void(Hero&, int)> effect;
    std::function<int(const Enemy&)> counter;
  };
  // Each effect is paired with the counter it should raise. The six counters are separate, so one
  // case cannot disturb the next.
  const Case cases[] = {
      {[](Hero& h, int n) { h.ColdAllEnemies(n); }, [](const Enemy& e) { return e.countCold; }},
      {[](Hero& h, int n) { h.PoisonAllEnemies(n); }, [](const Enemy& e) { return e.countPoison; }},
      {[](Hero& h, int n) { h.CurseAllEnemies(n); }, [](const Enemy& e) { return e.countCurse; }},
      {[](Hero& h, int n) { h.FireAllEnemies(n); }, [](const Enemy& e) { return e.countFire; }},
      {[](Hero& h, int n) { h.WeakenAllEnemies(n); }, [](const Enemy& e) { return e.countWeak; }},
      {[](Hero& h, int n) { h.LightningAllEnemies(n); }, [](const Enemy& e) { return e.countLight; }},
  };
  for (const Case& c : cases) {
    c.effect(*hero, 2);
    // The amount is given to each enemy in full and not shared out: three enemies get 2 each.
    for (Enemy* enemy : rig.enemies) EXPECT_EQ(c.counter(*enemy), 2);
  }
}

TEST_F(HeroActions, MassEffectsSkipDyingDeadAndDestroyedEnemies) {
  // Three ways of being out of the fight: flagged as dying, at life 0 without the flag yet, and
  // destroyed.
  rig.enemies[0]->isDying = true;
  rig.enemies[1]->allLife = 0;
  Destroy(rig.enemies[2]->gameObject());
  hero->PoisonAllEnemies(3);  // the destroyed one is still in the list until the frame's end
  EXPECT_EQ(rig.enemies[0]->countPoison, 0);
  EXPECT_EQ(rig.enemies[1]->countPoison, 0);
  // The entry still leads to an object here, so the effect has to notice the pending destruction
  // itself. After the frame the same entry is an empty Ref that remains in the list, and the next
  // effect has to step over it.
  ASSERT_TRUE(rig.controller->allEnemies[2]);
  EXPECT_EQ(rig.enemies[2]->countPoison, 0);
  rig.Frames(1);
  ASSERT_FALSE(rig.controller->allEnemies[2]);
  hero->FireAllEnemies(3);
  EXPECT_EQ(rig.enemies[0]->countFire, 0);
}

TEST(HeroMassEffects, ColdLeavesAGolemWithoutColdAndTheOtherEffectsReachEveryBoss) {
  HeroRig rig;
  std::vector<Enemy*> bosses;
  // The scene is built by hand, since the bosses have to be created in the same builder as the
  // rig's own objects.
  rig.game.Build([&](Scene&) {
    rig.BuildScene({});
    Enemy* golem = &NewObject("Golem").AddComponent<BossGolem>();
    Enemy* ogre = &NewObject("Ogre").AddComponent<BossOgre>();
    for (Enemy* boss : {golem, ogre}) {
      boss->movingDice = rig.controller;
      // Life must be above 0, or the effects would pass the bosses over as dead.
      boss->allLife = boss->curLife = boss->startLife = 40;
      boss->allMoral = boss->curMoral = boss->startMoral = 5;
      rig.controller->allEnemies.emplace_back(boss);
      bosses.push_back(boss);
    }
  });
  rig.Frames(2);
  // The golem alone ignores cold; the ogre, treated the same way, shows that the effect did run.
  rig.hero->ColdAllEnemies(1);
  EXPECT_EQ(bosses[0]->countCold, 0);
  EXPECT_EQ(bosses[1]->countCold, 1);
  rig.hero->PoisonAllEnemies(3);
  rig.hero->CurseAllEnemies(3);
  rig.hero->FireAllEnemies(3);
  rig.hero->WeakenAllEnemies(3);
  rig.hero->LightningAllEnemies(3);
  for (Enemy* boss : bosses) {
    EXPECT_EQ(boss->countPoison, 3);
    EXPECT_EQ(boss->countCurse, 3);
    EXPECT_EQ(boss->countFire, 3);
    EXPECT_EQ(boss->countWeak, 3);
    EXPECT_EQ(boss->countLight, 3);
  }
}

TEST_F(HeroActions, AnEmptyEnemyListMakesAMassEffectDoNothing) {
  // The enemies still stand in the scene, so this also shows that the effects go by the
  // controller's list and do not search the scene.
  rig.controller->allEnemies.clear();
  hero->CurseAllEnemies(3);
  for (Enemy* enemy : rig.enemies) EXPECT_EQ(enemy->countCurse, 0);
}

TEST_F(HeroActions, ZoomInAndOutTweenCameraBlurAndVignette) {
  hero->ZoomInForAttack();
  // By 0.3 s the tweens have reached their end values. Zooming in narrows the view to 6 and lowers
  // the camera by 1; zooming out brings it back to 7 and 0, with blur and vignette gone.
  rig.Seconds(0.3);
  EXPECT_FLOAT_EQ(hero->cam->orthographicSize, 6.0f);
  EXPECT_FLOAT_EQ(hero->cam->transform().localPosition.y, -1.0f);
  EXPECT_FLOAT_EQ(rig.blur->GetFloat(MaterialProperties::kBlurRadius), 3.5f);
  EXPECT_FLOAT_EQ(hero->vignette->color.a, 1.0f);
  hero->ZoomOutAfterAttack();
  rig.Seconds(0.3);
  EXPECT_FLOAT_EQ(hero->cam->orthographicSize, 7.0f);
  EXPECT_FLOAT_EQ(hero->cam->transform().localPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(rig.blur->GetFloat(MaterialProperties::kBlurRadius), 0.0f);
  EXPECT_FLOAT_EQ(hero->vignette->color.a, 0.0f);
}

TEST_F(HeroActions, TheDefeatRunsInItsOrder) {
  StoredKeys::Set(StoredKeys::Continue, 1);
  // Starts the camera zoomed in, as during an attack, so that the return to 7 can be seen.
  hero->cam->orthographicSize = 6;
  int enemyFrames[3] = {0, 0, 0};
  int controllerFrames = 0;
  int heroFrames = 0;
  // The counters reveal whose routines go on running: each enemy, the controller and the hero get
  // one.
  for (int i = 0; i < 3; ++i) rig.enemies[i]->StartRoutine(CountFrames(enemyFrames[i]));
  // Mass effects skip a dying enemy, but the defeat must not: its routines have to stop too.
  rig.enemies[1]->isDying = true;  // stopped as well
  rig.controller->StartRoutine(CountFrames(controllerFrames));
  hero->StartRoutine(CountFrames(heroFrames));
  hero->particlesPoison->SetActive(true);

  hero->EndRaid();
  // At once: the log line, "Continue" cleared, the zoom-out begun.
  EXPECT_EQ(rig.RaidEndLines(), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Continue), 0);
  // The routine's first step: life panel and particles hidden, routines stopped, the dissolve copy made.
  EXPECT_FALSE(hero->lifeImg->parent()->activeSelf());
  EXPECT_FALSE(rig.Shown(hero->particlesPoison));
  ASSERT_NE(hero->dissolveInstance, nullptr);
  EXPECT_EQ(hero->dissolveInstance->name, "dissapear");
  // The skeleton swaps its base material for the copy, so the values changed from here on do not
  // touch the shared material.
  EXPECT_EQ(hero->skeleton->ResolveMaterial(hero->baseMaterial), hero->dissolveInstance);
  // Gives the dissolve a known start, so its fall from 2 to 0 can be followed.
  hero->dissolveInstance->SetFloat(MaterialProperties::kDissolve, 2);

  rig.Seconds(0.25);
  EXPECT_FLOAT_EQ(hero->cam->orthographicSize, 7.0f);  // the zoom-out ran first
  EXPECT_FLOAT_EQ(hero->dissolveInstance->GetFloat(MaterialProperties::kDissolve), 2.0f);
  // Taken after the stop. If a routine were still alive, its counter would grow during the five
  // frames that follow.
  const int enemyFramesAtStop[3] = {enemyFrames[0], enemyFrames[1], enemyFrames[2]};
  const int controllerAtStop = controllerFrames;
  const int heroAtStop = heroFrames;
  rig.Frames(5);
  EXPECT_EQ(enemyFrames[0], enemyFramesAtStop[0]);
  EXPECT_EQ(enemyFrames[1], enemyFramesAtStop[1]);
  EXPECT_EQ(enemyFrames[2], enemyFramesAtStop[2]);
  EXPECT_EQ(controllerFrames, controllerAtStop);
  EXPECT_GT(heroFrames, heroAtStop);  // the hero's own routines go on

  // After the hit animation the dissolve runs for dissapearTime; then the end window opens.
  rig.Seconds(0.35);  // 0.6 s after the defeat
  // The dissolve is under way but not finished, so the window has to stay closed and the shadow
  // visible. At the next check the value has reached 0, and both have changed over.
  EXPECT_LT(hero->dissolveInstance->GetFloat(MaterialProperties::kDissolve), 2.0f);
  EXPECT_FALSE(hero->windowLose->activeSelf());
  EXPECT_TRUE(rig.Shown(hero->shadow));
  rig.Seconds(0.95);  // 1.55 s
  EXPECT_FLOAT_EQ(hero->dissolveInstance->GetFloat(MaterialProperties::kDissolve), 0.0f);
  const Color tint = hero->dissolveInstance->GetColor(MaterialProperties::kTint);
  EXPECT_FLOAT_EQ(tint.r, 0.05f);
  EXPECT_TRUE(hero->windowLose->activeSelf());
  EXPECT_EQ(hero->windowLose->GetComponent<Animator>()->currentState(), "OpenWindow");
  EXPECT_FALSE(rig.Shown(hero->shadow));

  // Ending the raid a second time has no effect: the log still holds one line.
  hero->EndRaid();
  EXPECT_EQ(rig.RaidEndLines(), 1);
}

TEST_F(HeroActions, TheDefeatStopsADeathStillPendingSoItPaysNothingAfterTheRun) {
  StoredKeys::Set(StoredKeys::Gold, 10);
  Enemy* dying = rig.enemies[0];
  Ref<SceneObject> object = &dying->gameObject();
  dying->goldValue = 5;
  dying->TakeDamage(100);  // its death follows 0.4 s after the hit
  rig.Seconds(0.1);
  // The hit brings life to 0 at once, while isDying is set only when the death itself runs. The
  // defeat has to fall into this gap to meet a death that is still waiting.
  ASSERT_EQ(dying->allLife, 0);
  ASSERT_FALSE(dying->isDying);
  hero->EndRaid();
  // Long past the 0.4 s, the enemy still exists and the gold is 10. Had the death run, its 5 would
  // have made it 15.
  rig.Seconds(3);
  EXPECT_FALSE(dying->isDying);
  EXPECT_TRUE(object);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 10);
}

}  // namespace
