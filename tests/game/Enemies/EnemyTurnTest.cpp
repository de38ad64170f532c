// An enemy's turn: status ticks, its moves against the hero, the hero's spikes, support of allies.
#include "EnemyTestSupport.h"

namespace enemy_test {
namespace {

// Replaces the enemy's plan.
void Plan(Enemy& enemy, std::vector<Kind> kinds, std::vector<int> values) {
  // The two lists are parallel: values[i] belongs to kinds[i]. Call it after Build, whose frame
  // lets the enemy make a plan of its own. Two empty lists leave a turn in which only the statuses
  // act.
  enemy.moves = std::move(kinds);
  enemy.valueMoves = std::move(values);
}

// The first row of numbers is written to the enemy before its turn, the second is expected after
// the tick. The name becomes part of the test's name, so it has to be unique and free of spaces.
struct PoisonCase {
  const char* name;
  int life, poison, curse, shield;
  int lifeAfter, poisonAfter;
};

class PoisonTick : public ::testing::TestWithParam<PoisonCase> {};

TEST_P(PoisonTick, ATenthOfTheLifeAtTheStartOfTheTurn) {
  const PoisonCase& c = GetParam();
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  // On an enemy, allLife is the life that damage lowers and curLife is the maximum. On the hero it
  // is curLife that falls.
  enemy->allLife = c.life;
  // Keeps the maximum at 20 or more and never below the life: 9 gives 20, 55 gives 55.
  enemy->curLife = std::max(c.life, 20);
  enemy->countPoison = c.poison;
  enemy->countCurse = c.curse;
  enemy->countShield = c.shield;
  Plan(*enemy, {}, {});
  // Taken before the turn, so the later check counts only the sound of the tick.
  const int hits = rig.Played("hit");
  enemy->PlayRound();
  // Stops just short of the 0.5 seconds of kHit; the next 0.1 seconds carry the turn past it.
  rig.Seconds(0.45);
  EXPECT_EQ(enemy->allLife, c.life);  // waits the hit animation first
  rig.Seconds(0.1);
  EXPECT_EQ(enemy->allLife, c.lifeAfter);
  EXPECT_EQ(enemy->countPoison, c.poisonAfter);
  EXPECT_EQ(enemy->countCurse, 0);
  EXPECT_EQ(enemy->countShield, 0);
  rig.Frame();
  EXPECT_EQ(rig.Played("hit"), hits + 1);  // also for a hit of 0
  rig.Seconds(1);
  EXPECT_FALSE(enemy->isDying);  // poison alone never kills
}

// The tenth is a whole number: 55 loses 5, and 9 loses 0 yet still uses up a poison charge. A
// curse doubles the hit, so 20 loses 4, but at 1 life the tenth is 0 and doubling changes nothing.
// A shield takes the whole hit of 2 and is spent.
INSTANTIATE_TEST_SUITE_P(
    Ticks, PoisonTick,
    ::testing::Values(PoisonCase{"Tenth", 55, 2, 0, 0, 50, 1}, PoisonCase{"BelowTenIsZero", 9, 1, 0, 0, 9, 0},
                      PoisonCase{"Cursed", 20, 1, 1, 0, 16, 0}, PoisonCase{"Shielded", 20, 1, 0, 1, 20, 0},
                      PoisonCase{"CursedAtOneLife", 1, 1, 1, 0, 1, 0}),
    [](const ::testing::TestParamInfo<PoisonCase>& info) { return std::string(info.param.name); });

TEST(EnemyTurn, LightningHitsMoraleByATenthOfTheLifeAfterTheRefill) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->allLife = 55;
  enemy->curLife = 55;
  enemy->countLight = 1;
  Plan(*enemy, {}, {});
  enemy->PlayRound();
  rig.Seconds(0.55);
  EXPECT_EQ(enemy->countLight, 0);
  // A tenth of 55 is 5, taken from the template's full morale of 10.
  EXPECT_EQ(enemy->allMoral, 5);
}

TEST(EnemyTurn, ColdSkipsTheMovesWhileTheStatusesStillTick) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->countCold = 2;
  enemy->countPoison = 1;
  enemy->countFire = 2;
  Plan(*enemy, {Kind::canAttack}, {6});
  // Kept to prove that the enemy never left its place, besides the hero staying unhurt.
  const Vector3 place = enemy->transform().position();
  enemy->PlayRound();
  rig.Seconds(2);
  EXPECT_EQ(enemy->countCold, 1);
  EXPECT_EQ(enemy->countPoison, 0);
  EXPECT_EQ(enemy->countFire, 1);
  // Poison accounts for the whole loss, a tenth of 20, so the fire tick takes nothing from life.
  EXPECT_EQ(enemy->allLife, 18);
  EXPECT_EQ(rig.hero->curLife, 100);
  EXPECT_EQ(enemy->transform().position(), place);
}

TEST(EnemyTurn, StepsToTheHeroStrikesAndStepsBack) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  Plan(*enemy, {Kind::canAttack}, {7});
  enemy->PlayRound();
  rig.Frame();
  rig.Seconds(0.25);
  EXPECT_NEAR(enemy->transform().position().x, 1, 1e-4);  // attackPos
  // The enemy's attackPos has z = 0, so the strike adds a shift of -0.1 on that axis.
  EXPECT_NEAR(enemy->transform().position().z, -0.1f, 1e-4);
  // The hero leaves its place as well and waits at its own attack position.
  EXPECT_NEAR(rig.hero->transform().position().x, -1, 1e-4);
  EXPECT_FALSE(Shown(enemy->moveStatus[0]));
  EXPECT_FALSE(enemy->moveStatus[0]->parent()->activeSelf());  // the last move hides the intent bar
  // About 0.55 seconds into the turn the strike offset has not yet run out; the next 0.1 seconds
  // take it past the blow.
  rig.Seconds(0.3);
  EXPECT_EQ(rig.hero->curLife, 100);
  rig.Seconds(0.1);
  EXPECT_EQ(rig.hero->curLife, 93);
  EXPECT_EQ(rig.Played("claw"), 1);
  rig.Seconds(0.7);
  EXPECT_NEAR(enemy->transform().position().x, 4, 1e-4);
  EXPECT_NEAR(rig.hero->transform().position().x, 0, 1e-4);
}

TEST(EnemyTurn, WeaknessHalvesTheStrikeAndStays) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->countWeak = 1;
  Plan(*enemy, {Kind::canAttack}, {7});
  enemy->PlayRound();
  rig.Seconds(2);
  // Half of 7 is 3 in whole numbers, so 100 drops to 97. The odd value shows that the half is
  // rounded down.
  EXPECT_EQ(rig.hero->curLife, 97);
  EXPECT_EQ(enemy->countWeak, 1);
}

TEST(EnemyTurn, AnEmptyStrikeSoundListPlaysNothing) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  // Building from the template filled this list with "claw". Without it the strike still has to
  // land.
  enemy->attackSnd.clear();
  Plan(*enemy, {Kind::canAttack}, {4});
  enemy->PlayRound();
  rig.Seconds(2);
  EXPECT_EQ(rig.hero->curLife, 96);
  EXPECT_EQ(rig.Played("claw"), 0);
}

TEST(EnemyTurn, StatusStrikesHitForZeroThenPutTheirStatus) {
  struct Case {
    Kind kind;
    // A pointer to member lets one loop body check a different counter of the hero in each case.
    int Hero::*counter;
    int amount;
  };
  for (const Case& c :
       {Case{Kind::canPoison, &Hero::countPoison, 3}, Case{Kind::canFire, &Hero::countFire, 3},
        Case{Kind::canStun, &Hero::countCold, 1}, Case{Kind::canLightning, &Hero::countLight, 3},
        Case{Kind::canWeakness, &Hero::countWeak, 3}, Case{Kind::canCurse, &Hero::countCurse, 3}}) {
    // A new rig for each case starts the hero's counters and life afresh.
    EnemyRig rig;
    Enemy* enemy = nullptr;
    rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
    rig.hero->countShield = 1;  // the hit of 0 still uses a shield charge
    // The planned value is 0, so the expected 3 charges, or 1 of cold, cannot come from the plan.
    Plan(*enemy, {c.kind}, {0});
    enemy->PlayRound();
    rig.Seconds(2);
    EXPECT_EQ(rig.hero->*c.counter, c.amount) << EnemyData::KindName(c.kind);
    EXPECT_EQ(rig.hero->countShield, 0) << EnemyData::KindName(c.kind);
    EXPECT_EQ(rig.hero->curLife, 100);
  }
}

TEST(EnemyTurn, TheHerosSpikesHurtAfterEachMoveThatStruck) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->allLife = 20;
  rig.hero->countSpikes = 2;
  // Two moves that strike stand between two that do not, so the total tells which of them set off
  // the spikes.
  Plan(*enemy, {Kind::canHeal, Kind::canAttack, Kind::canPoison, Kind::canArmor}, {0, 5, 0, 0});
  enemy->PlayRound();
  rig.Seconds(6);
  // The spikes hurt twice, after the attack and after the poison strike, though the latter hits
  // for 0: 20 - 2 * 2 = 16. Healing and armour cost nothing.
  EXPECT_EQ(enemy->allLife, 16);
  EXPECT_EQ(rig.hero->curLife, 95);
  EXPECT_EQ(rig.hero->countPoison, 3);
}

TEST(EnemyTurn, SpikesThatKillEndTheMovesAndTheEnemyStepsBack) {
  EnemyRig rig;
  // A Ref instead of a raw pointer, because the enemy is destroyed during the test and the Ref
  // then tests false.
  Ref<Enemy> enemy;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  // Exactly what one round of spikes takes, so the first strike is also the last.
  enemy->allLife = 2;
  rig.hero->countSpikes = 2;
  Plan(*enemy, {Kind::canAttack, Kind::canArmor, Kind::canAttack}, {3, 5, 3});
  enemy->PlayRound();
  rig.Seconds(0.7);
  EXPECT_EQ(rig.hero->curLife, 97);
  EXPECT_EQ(enemy->allLife, 2);  // the spikes strike once the attack's animation is over
  rig.Seconds(0.8);
  EXPECT_EQ(enemy->allLife, 0);
  ASSERT_TRUE(enemy);
  EXPECT_TRUE(enemy->isDying);
  EXPECT_EQ(enemy->allArmor, 0);  // the armour move never came
  EXPECT_EQ(rig.hero->curLife, 97);
  EXPECT_NEAR(enemy->transform().position().x, 4, 1e-4);
  // The template's gold is already stored while the dying enemy is still in the scene.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 5);
  rig.Seconds(3);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(rig.hero->curLife, 97);
}

TEST(EnemyTurn, ADyingEnemyTakesNoTurn) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  Plan(*enemy, {Kind::canAttack}, {6});
  // Far more than the 20 life, so the enemy is dying once the hit has played.
  enemy->TakeDamage(100);
  rig.Seconds(0.5);
  ASSERT_TRUE(enemy->isDying);
  enemy->PlayRound();
  // Long enough for a strike to land, which takes about 0.65 seconds. The raw pointer is not used
  // after this, as a dead enemy gets destroyed.
  rig.Seconds(0.8);
  EXPECT_EQ(rig.hero->curLife, 100);
}

TEST(EnemyTurn, SupportMovesHelpTheirAllies) {
  EnemyRig rig;
  Enemy* a = nullptr;
  Enemy* b = nullptr;
  Enemy* c = nullptr;
  rig.Build([&] {
    a = &rig.AddEnemy(Template());
    b = &rig.AddEnemy(Template(), {6, 0, 0});
    c = &rig.AddEnemy(Template(), {8, 0, 0});
  });
  b->allLife = 12;
  Plan(*a, {Kind::canHealOther, Kind::canArmorOther, Kind::canPrayOther, Kind::canShield}, {5, 4, 3, 0});
  c->allArmor = 0;
  // Puts the acting enemy above the other two, which tie at 0 armour; b wins the tie because it
  // was added before c.
  a->allArmor = 3;
  b->allMoral = 2;
  a->PlayRound();
  rig.Seconds(4);
  // The heal goes to b, the only one below full life: 12 + 5 = 17. At 17 of 20 it is still the
  // weakest when the shield is given.
  EXPECT_EQ(b->allLife, 17);
  EXPECT_EQ(b->allArmor, 4);  // the first among the least armoured (3, 0, 0)
  EXPECT_EQ(c->allArmor, 0);
  EXPECT_EQ(b->countShield, 1);  // lowest life ratio without a shield
}

// The three lists hold one entry per enemy, in the order in which they are added. `expected` is
// the index of the one enemy that gains a shield charge.
struct AllyCase {
  const char* name;
  std::vector<int> life, maxLife, shield;
  int expected;
};

class WeakestAlly : public ::testing::TestWithParam<AllyCase> {};

TEST_P(WeakestAlly, LowestLifeRatioBelowOneWithoutShieldElseTheFirst) {
  const AllyCase& c = GetParam();
  EnemyRig rig;
  std::vector<Enemy*> enemies;
  rig.Build([&] {
    for (size_t i = 0; i < c.life.size(); ++i) enemies.push_back(&rig.AddEnemy(Template(), {4.0f + i, 0, 0}));
  });
  for (size_t i = 0; i < enemies.size(); ++i) {
    enemies[i]->allLife = c.life[i];
    enemies[i]->curLife = c.maxLife[i];
    enemies[i]->countShield = c.shield[i];
  }
  // Some enemies start with a shield, so the check compares the gain and not the total.
  std::vector<int> before;
  for (Enemy* e : enemies) before.push_back(e->countShield);
  // Called directly and not through a turn, so the result can be read without running any frames.
  enemies[0]->ShieldWeakestAlly();
  for (size_t i = 0; i < enemies.size(); ++i) {
    EXPECT_EQ(enemies[i]->countShield, before[i] + (static_cast<int>(i) == c.expected ? 1 : 0)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shield, WeakestAlly,
    ::testing::Values(AllyCase{"LowestRatio", {5, 6}, {10, 20}, {0, 0}, 1},
                      AllyCase{"AllFullGoesToTheFirst", {10, 20}, {10, 20}, {0, 0}, 0},
                      AllyCase{"ShieldedAreSkipped", {2, 6, 9}, {10, 20, 10}, {1, 0, 0}, 1},
                      AllyCase{"FirstAmongEquals", {20, 5, 5}, {20, 10, 10}, {0, 0, 0}, 1}),
    [](const ::testing::TestParamInfo<AllyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace enemy_test
