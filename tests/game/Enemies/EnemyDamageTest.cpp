// Hits, morale, recovery and death of an enemy.
#include "EnemyTestSupport.h"

namespace enemy_test {
namespace {

// One row of the hit table: the state written into the enemy, the damage dealt, and the life and
// armour expected afterwards. Curse and shield have no expected column, because the test asks for
// 0 of both after every row.
struct HitCase {
  const char* name;
  int armor, life, curse, shield, hit;
  int lifeAfter, armorAfter;
};

class ArmourThenLife : public ::testing::TestWithParam<HitCase> {};

// A curse doubles the hit, a shield swallows it whole, armour absorbs what it can and the rest
// comes off life, which stops at 0. In the row CurseDoubles a hit of 4 becomes 8, armour takes 5
// of it, and the remaining 3 bring life from 20 to 17.
TEST_P(ArmourThenLife, ArmourTakesWhatItCanAndLifeTheRest) {
  const HitCase& c = GetParam();
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->allLife = c.life;
  enemy->allArmor = c.armor;
  // The fields are written directly, so the armour object is switched by hand to agree with them
  // before the hit.
  enemy->armorObj->SetActive(c.armor > 0);
  enemy->countCurse = c.curse;
  enemy->countShield = c.shield;
  // The baseline is read before the hit, so the later check counts the sound of this hit alone.
  const int hitsBefore = rig.Played("hit");

  enemy->TakeDamage(c.hit);

  // The hit lands in the call itself.
  EXPECT_EQ(enemy->allLife, c.lifeAfter);
  EXPECT_EQ(enemy->allArmor, c.armorAfter);
  // The rows start with at most one curse and one shield, so 0 means that the single charge was
  // spent.
  EXPECT_EQ(enemy->countCurse, 0);
  EXPECT_EQ(enemy->countShield, 0);
  EXPECT_EQ(Shown(enemy->armorObj), c.armorAfter > 0);
  EXPECT_EQ(enemy->allArmorTxt->text, std::to_string(c.armorAfter));
  // The 20 is the full life from the template, not the life the row starts with. At life 0 the
  // label is emptied instead of showing "0/20".
  EXPECT_EQ(enemy->allLifeTxt->text, c.lifeAfter > 0 ? std::to_string(c.lifeAfter) + "/20" : "");
  // Sound and hit animation even for a hit of 0.
  rig.Frame();
  EXPECT_EQ(rig.Played("hit"), hitsBefore + 1);
  EXPECT_EQ(enemy->anim->AnimationName(), "grunt_hit");
}

// CurseThenShield uses up both counters yet keeps all 5 armour, since the shield takes the doubled
// hit before armour is touched. Negative shows that a hit of -5 does not heal, and Lethal that 9
// damage against 5 life ends at 0, not at -4.
INSTANTIATE_TEST_SUITE_P(
    Hits, ArmourThenLife,
    ::testing::Values(HitCase{"ArmourBreaks", 4, 20, 0, 0, 10, 14, 0},
                      HitCase{"ArmourHolds", 4, 20, 0, 0, 3, 20, 1},
                      HitCase{"NoArmour", 0, 20, 0, 0, 7, 13, 0},
                      HitCase{"CurseDoubles", 5, 20, 1, 0, 4, 17, 0},
                      HitCase{"CurseThenShield", 5, 20, 1, 1, 4, 20, 5},
                      HitCase{"Shield", 0, 20, 0, 1, 9, 20, 0}, HitCase{"Negative", 0, 20, 0, 0, -5, 20, 0},
                      HitCase{"Zero", 3, 20, 0, 0, 0, 20, 3}, HitCase{"Lethal", 0, 5, 0, 0, 9, 0, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// A piercing hit is still doubled by a curse: 4 becomes 8, so life goes from 20 to 12 while the
// armour of 5 stays. The second hit of 30 exceeds the 12 left and stops at 0, after which death
// follows with the same delay as for an ordinary hit.
TEST(EnemyDamage, APiercingHitIgnoresTheArmour) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->allArmor = 5;
  enemy->countCurse = 1;
  enemy->PiercingDamage(4);
  EXPECT_EQ(enemy->allLife, 12);
  EXPECT_EQ(enemy->allArmor, 5);
  EXPECT_EQ(enemy->countCurse, 0);
  enemy->PiercingDamage(30);
  EXPECT_EQ(enemy->allLife, 0);
  EXPECT_EQ(enemy->allLifeTxt->text, "");
  rig.Seconds(0.45);
  EXPECT_TRUE(enemy->isDying);
}

TEST(EnemyDamage, MovingBackTurnsTheFigureAndRemovesItAfterTwoSeconds) {
  EnemyRig rig;
  // Held through a Ref, because the enemy is destroyed during the test and the Ref then tests
  // false, where a plain pointer would dangle.
  Ref<Enemy> enemy;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  Log::Clear();
  enemy->MoveBack();
  EXPECT_TRUE(Log::Contains("Move back"));
  EXPECT_FALSE(Shown(enemy->canvas));
  // A negative x scale mirrors the figure, so it faces the way it leaves.
  EXPECT_LT(enemy->transform().localScale.x, 0);
  rig.Seconds(1.5);
  ASSERT_TRUE(enemy);
  EXPECT_GT(enemy->transform().position().x, 6);
  // 1.5 + 0.55 = 2.05 seconds, just past the two-second removal.
  rig.Seconds(0.55);
  EXPECT_FALSE(enemy);
}

// The morale damage of 12 exceeds the 10 available and stops at 0. The stun is added only about
// 0.4 seconds later, and adding it refreshes the statuses, which puts morale back to 10. The waits
// of 0.38 and 0.05 seconds bracket that moment from both sides.
TEST(EnemyMorale, ABreakStunsOneFrameAndFourTenthsLaterAndTheRefreshRefillsMorale) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->TakeMoraleDamage(12);
  EXPECT_EQ(enemy->allMoral, 10);  // lands one frame later
  rig.Frame();
  EXPECT_EQ(enemy->allMoral, 0);
  EXPECT_EQ(enemy->allMoralTxt->text, "0/10");
  EXPECT_TRUE(Shown(enemy->particlesStun));
  rig.Seconds(0.38);
  EXPECT_EQ(enemy->countCold, 0);
  rig.Seconds(0.05);
  EXPECT_EQ(enemy->countCold, 1);
  EXPECT_EQ(enemy->allMoral, 10);
  EXPECT_EQ(enemy->allMoralTxt->text, "10/10");
  EXPECT_TRUE(Shown(enemy->statusCold));
}

TEST(EnemyMorale, AMoraleHitOfZeroDoesNothing) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->TakeMoraleDamage(0);
  // A full second outlasts both the one-frame delay of a morale hit and the 0.4 seconds before a
  // stun, so a late effect would show up here.
  rig.Seconds(1);
  EXPECT_EQ(enemy->allMoral, 10);
  EXPECT_EQ(rig.Played("moraleHit"), 0);
}

// On purpose: every refresh of the statuses refills the morale, whatever changed.
TEST(EnemyMorale, EveryStatusRefreshRefillsMorale) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  for (const auto& add : std::vector<std::function<void(Enemy&)>>{
           [](Enemy& e) { e.AddPoison(1); }, [](Enemy& e) { e.AddCurse(1); }, [](Enemy& e) { e.AddFire(1); },
           [](Enemy& e) { e.AddWeak(1); }, [](Enemy& e) { e.AddLightning(1); },
           [](Enemy& e) { e.AddOneShield(); }, [](Enemy& e) { e.RefreshStatuses(); }}) {
    // Lowered again in every round, since the previous round left morale at 10 and the check would
    // then pass without any refill.
    enemy->allMoral = 3;
    add(*enemy);
    EXPECT_EQ(enemy->allMoral, 10);
  }
}

TEST(EnemyStatuses, IconsAndTheBarFollowTheCounters) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  // The bar is the parent of the status icons. Its own active flag is what the test follows: off
  // while no counter is above 0, on with the first poison, and off again when poison returns to 0.
  SceneObject* bar = enemy->statusPoison->parent();
  EXPECT_FALSE(bar->activeSelf());
  enemy->AddPoison(3);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_TRUE(Shown(enemy->statusPoison));
  EXPECT_TRUE(Shown(enemy->statusPoisonObject));
  EXPECT_TRUE(Shown(enemy->particlesPoison));
  EXPECT_EQ(enemy->statusPoisonTxt->text, "3");
  EXPECT_FALSE(Shown(enemy->statusCurse));
  enemy->AddPoison(-3);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_FALSE(Shown(enemy->statusPoison));
}

// Starting values that do not vary are set in the test itself: life 15, no armour, morale 4. The
// row gives the fire counter, the amount used for all three recoveries, and the three results.
struct RecoveryCase {
  const char* name;
  int fire, amount;
  int lifeAfter, armorAfter, moraleAfter;
};

class EnemyRecovery : public ::testing::TestWithParam<RecoveryCase> {};

// With an amount of 10, life would be 15 + 10 = 25 but stops at 20, and morale would be 4 + 10 =
// 14 but stops at 10, while armour has no such cap and reaches 10. A fire counter of 1 leaves all
// three values as they were.
TEST_P(EnemyRecovery, FireCancelsTheAmountButNotTheSoundAndHealsAreCapped) {
  const RecoveryCase& c = GetParam();
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->allLife = 15;
  enemy->countFire = c.fire;
  enemy->Heal(c.amount);
  enemy->GainArmor(c.amount);
  rig.Frame();
  enemy->allMoral = 4;  // after the status refresh of the set-up
  enemy->GainMorale(c.amount);
  EXPECT_TRUE(Shown(enemy->particlesHeal));
  rig.Seconds(0.25);
  EXPECT_EQ(enemy->allLife, 15);  // lands after sndCastOffset
  rig.Seconds(0.1);
  EXPECT_EQ(enemy->allLife, c.lifeAfter);
  EXPECT_EQ(enemy->allArmor, c.armorAfter);
  EXPECT_EQ(enemy->allMoral, c.moraleAfter);
  EXPECT_EQ(Shown(enemy->armorObj), c.armorAfter > 0);
  // Checked for the row under fire too: the sounds play even when the amount is cancelled. Life
  // and morale share one sound, hence 2, and armour has its own.
  EXPECT_EQ(rig.Played("getHealth"), 2);
  EXPECT_EQ(rig.Played("getArmor"), 1);
}

INSTANTIATE_TEST_SUITE_P(Recovery, EnemyRecovery,
                         ::testing::Values(RecoveryCase{"Capped", 0, 10, 20, 10, 10},
                                           RecoveryCase{"Partial", 0, 3, 18, 3, 7},
                                           RecoveryCase{"UnderFire", 1, 10, 15, 0, 4}),
                         [](const ::testing::TestParamInfo<RecoveryCase>& info) {
                           return std::string(info.param.name);
                         });

// Timeline from the hit: life is 0 at once, dying starts at about 0.4 seconds with the payment and
// the coin, the death sound follows between 0.87 and 0.97, and the object is gone by 2.02. The
// checks sit just before and just after these moments, so changing a delay in the enemy means
// moving them.
TEST(EnemyDeath, DiesOnceFourTenthsAfterTheHitPaysOnceAndDissolvesOnce) {
  EnemyRig rig;
  Ref<Enemy> enemy;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  StoredKeys::Set(StoredKeys::Gold, 10);
  enemy->TakeDamage(50);
  // Dead and dying are separate states: IsDead follows from life at 0, while isDying is set only
  // when the death itself begins.
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_FALSE(enemy->isDying);
  rig.Seconds(0.38);
  EXPECT_FALSE(enemy->isDying);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 10);
  rig.Seconds(0.04);
  EXPECT_TRUE(enemy->isDying);
  EXPECT_FALSE(enemy->IsInFight());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 15);
  EXPECT_EQ(rig.controller->gold, 15);
  EXPECT_EQ(rig.CoinCount(), 1);
  EXPECT_FALSE(Shown(enemy->canvas));
  EXPECT_FALSE(Shown(enemy->goldObg));
  ASSERT_TRUE(enemy->dissolveMaterial);
  EXPECT_EQ(enemy->dissolveMaterial->name, "dissapear");
  EXPECT_EQ(enemy->anim->ResolveMaterial(enemy->startMaterial), enemy->dissolveMaterial);
  // Kept for comparison by identity: a second dissolve would put another material in its place.
  MaterialPtr firstDissolve = enemy->dissolveMaterial;

  // More deadly hits and a direct call while it dies: no second payment, no second dissolve.
  enemy->TakeDamage(50);
  enemy->Die();
  // The second hit came at 0.42 seconds, so a death triggered by it would start at about 0.82.
  // This wait runs to 0.87 and would catch a second payment.
  rig.Seconds(0.45);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 15);
  EXPECT_EQ(rig.CoinCount(), 1);
  EXPECT_EQ(enemy->dissolveMaterial, firstDissolve);
  EXPECT_EQ(rig.Played("enemyDeath"), 0);
  rig.Seconds(0.1);  // the hit animation's length after the death
  EXPECT_EQ(rig.Played("enemyDeath"), 1);
  rig.Seconds(0.9);
  ASSERT_TRUE(enemy);
  EXPECT_LT(enemy->dissolveMaterial->GetFloat(MaterialProperties::kDissolve), 0.5f);
  rig.Seconds(0.15);
  EXPECT_FALSE(enemy);  // destroyed after the hit animation plus the dissolve
  // Waits on after the object is destroyed, so that a leftover timer playing the sound or paying
  // again would be noticed.
  rig.Seconds(2);
  EXPECT_EQ(rig.Played("enemyDeath"), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 15);
}

// The reward goes from 1 to 0, which hides the icon while the enemy is still alive. The enemy dies
// as usual afterwards, but neither gold nor a coin results.
TEST(EnemyDeath, ARewardLoweredToZeroHidesTheIconAndPaysNothing) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] {
    EnemyTemplate poor = Template();
    poor.gold = 1;
    enemy = &rig.AddEnemy(poor);
  });
  EXPECT_TRUE(Shown(enemy->goldObg));
  enemy->ReduceGold(1);
  EXPECT_EQ(enemy->goldValue, 0);
  EXPECT_EQ(enemy->goldTxt->text, "0");
  EXPECT_FALSE(Shown(enemy->goldObg));
  enemy->TakeDamage(100);
  rig.Seconds(0.5);
  EXPECT_TRUE(enemy->isDying);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 0);
  EXPECT_EQ(rig.CoinCount(), 0);
}

TEST(EnemyDeath, TheCoinLandsOnTheCounterAndTheLabelsFollow) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  ui::Text* label = nullptr;
  // The label is attached inside the set-up, so the controller already has it when it first writes
  // the stored gold.
  rig.Build([&] {
    enemy = &rig.AddEnemy(Template());
    label = &NewObject("GoldLabel").AddComponent<ui::Text>();
    rig.controller->goldTxt = label;
  });
  enemy->TakeDamage(100);
  // The payment is stored as soon as dying starts, while the label waits for the coin to land. At
  // 0.45 seconds the store holds 5 and the label still says 0; by 2 seconds they agree and the
  // coin is gone.
  rig.Seconds(0.45);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 5);
  EXPECT_EQ(label->text, "0");  // the stored gold the controller showed at creation
  rig.Seconds(1.55);
  EXPECT_EQ(label->text, "5");
  EXPECT_EQ(rig.Played("getGold"), 1);
  EXPECT_EQ(rig.CoinCount(), 0);
}

TEST(EnemyDeath, WithoutACoinTemplateTheGoldShowsAtOnce) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  ui::Text* label = nullptr;
  ui::Text* mapLabel = nullptr;
  rig.Build([&] {
    enemy = &rig.AddEnemy(Template());
    label = &NewObject("GoldLabel").AddComponent<ui::Text>();
    mapLabel = &NewObject("MapGoldLabel").AddComponent<ui::Text>();
    rig.controller->goldTxt = label;
    rig.controller->goldTxtMap = mapLabel;
    rig.controller->flyGold = nullptr;
  });
  // Stored only after the controller has started, so a result of 15 shows that AddGold builds on
  // the stored amount.
  StoredKeys::Set(StoredKeys::Gold, 10);
  rig.controller->AddGold(5, &enemy->transform());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 15);
  EXPECT_EQ(rig.controller->gold, 15);
  EXPECT_EQ(label->text, "15");
  EXPECT_EQ(mapLabel->text, "15");
  EXPECT_TRUE(Log::Contains("no flying coin template"));
  rig.Seconds(3);
  EXPECT_EQ(rig.CoinCount(), 0);
  // The sound belongs to the landing coin, so without a coin it stays silent even though the gold
  // is paid.
  EXPECT_EQ(rig.Played("getGold"), 0);
  EXPECT_EQ(label->text, "15");
}

TEST(EnemySetup, CopiesTheStartValuesAndTakesTheStoredDifficultyForMovesOnly) {
  struct Case {
    int stored, expectedMoves;
  };
  // Stored values 2 and 3 replace the template's 1, while 0, 4 and -1 leave it in place, so a
  // value outside the known difficulties cannot change the number of moves.
  for (const Case& c : {Case{0, 1}, Case{2, 2}, Case{3, 3}, Case{4, 1}, Case{-1, 1}}) {
    EnemyRig rig;
    // Has to be stored before Build, because the enemy reads it while it is set up.
    StoredKeys::Set(StoredKeys::MaxDifficult, c.stored);
    Enemy* enemy = nullptr;
    rig.Build([&] {
      EnemyTemplate t = Template();
      t.difficultMoves = 1;
      t.armor = 3;
      enemy = &rig.AddEnemy(t);
    });
    EXPECT_EQ(enemy->difficultMoves, c.expectedMoves) << "stored " << c.stored;
    EXPECT_EQ(enemy->curLife, 20);
    EXPECT_EQ(enemy->startLife, 20);
    EXPECT_EQ(enemy->curMoral, 10);
    EXPECT_EQ(enemy->startArmor, 3);
    EXPECT_EQ(enemy->valueAttackStart, 6);
    EXPECT_EQ(enemy->valueHealStart, 4);
    EXPECT_EQ(enemy->hero.get(), rig.hero);
    EXPECT_EQ(enemy->allLifeTxt->text, "20/20");
    EXPECT_EQ(enemy->allMoralTxt->text, "10/10");
    EXPECT_TRUE(Shown(enemy->armorObj));
    EXPECT_EQ(enemy->nameTxt->text, "Grunt");
    EXPECT_FLOAT_EQ(enemy->moveTime, kAttack);
  }
}

TEST(EnemyFight, DyingEnemiesLeaveTheListOfAllies) {
  EnemyRig rig;
  Enemy* first = nullptr;
  Enemy* second = nullptr;
  rig.Build([&] {
    first = &rig.AddEnemy(Template());
    second = &rig.AddEnemy(Template(), {6, 0, 0});
  });
  // An enemy counts itself among its allies, hence 2 for a pair.
  EXPECT_EQ(first->Allies().size(), 2u);
  second->TakeDamage(100);
  EXPECT_EQ(first->Allies(), std::vector<Enemy*>{first});  // dead at once, before its death starts
  rig.Seconds(3);
  EXPECT_EQ(rig.controller->allEnemies.size(), 2u);  // the controller removes it, not the enemy
  // The slot stays in the controller's list with an emptied reference, so whoever walks that list
  // has to skip such entries, as Allies does.
  EXPECT_FALSE(rig.controller->allEnemies[1]);
  EXPECT_EQ(first->Allies(), std::vector<Enemy*>{first});
}

}  // namespace
}  // namespace enemy_test
