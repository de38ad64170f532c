// The enemies' turn: each enemy's fixed estimate, the order and the waits, the armour the hero keeps, the
// re-planning and the reward, and the frozen hero's extra turns.
#include <functional>

#include "RoundFixture.h"

namespace round_test {
namespace {

struct EstimateCase {
  const char* name;
  int poison;
  int cold;
  int life;
  std::vector<Move> moves;
  float seconds;
};

class EnemyTurnEstimate : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(EnemyTurnEstimate, IsReadFromTheEnemyAsItsTurnStarts) {
  const EstimateCase& c = GetParam();
  Enemy enemy;
  enemy.animationHit = {"hit", kEnemyHit};
  enemy.animationCast = {"cast", kEnemyCast};
  enemy.animationAttack = {"attack", kEnemyAttack};
  enemy.countPoison = c.poison;
  enemy.countCold = c.cold;
  enemy.allLife = c.life;
  enemy.moves = c.moves;
  EXPECT_FLOAT_EQ(MovingDice::EnemyTurnSeconds(enemy), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, EnemyTurnEstimate,
    ::testing::Values(
        EstimateCase{"NoPlan", 0, 0, 20, {}, 0.5f},
        EstimateCase{"AttackAndArmour", 0, 0, 20, {Move::canAttack, Move::canArmor}, 0.5f + 0.8f + 0.6f},
        EstimateCase{"PoisonedWithAttackAndArmour",
                     2,
                     0,
                     20,
                     {Move::canAttack, Move::canArmor},
                     0.5f + 0.5f + 0.8f + 0.6f},
        // The armour, heal, prayer and shield kinds cast; the status strikes play the attack.
        EstimateCase{"CastsAndStrikes",
                     0,
                     0,
                     20,
                     {Move::canArmorOther, Move::canHeal, Move::canHealOther, Move::canPray,
                      Move::canPrayOther, Move::canShield, Move::canPoison, Move::canFire, Move::canStun,
                      Move::canLightning, Move::canWeakness, Move::canCurse},
                     0.5f + 6 * 0.6f + 6 * 0.8f},
        EstimateCase{"PoisonedAtOneLife", 1, 0, 1, {Move::canAttack, Move::canAttack}, 0.5f + 1.0f},
        EstimateCase{"Stunned", 3, 1, 1, {Move::canAttack}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether an enemy has left its place (its turn has begun: it steps towards the hero).
bool Stepping(const Enemy& enemy) {
  return enemy.transform().position().x < enemy.startPosHero.x - 1e-3f;
}

struct OrderCase {
  const char* name;
  std::function<void(Enemy&)> first;  // how the first enemy stands and what it planned
  double secondStarts;                // seconds after the turn began, when the second enemy moves
};

class EnemiesTurnOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(EnemiesTurnOrder, TheNextEnemyStartsAfterTheFixedEstimateNotAfterTheTurnItself) {
  const OrderCase& c = GetParam();
  RoundRig rig({.enemies = 2});
  c.first(*rig.enemies[0]);
  RoundRig::Plan(*rig.enemies[1], {Move::canArmor});
  rig.controller->StartRoutine(rig.controller->EnemiesTurnRoutine());
  const double start = rig.Now();
  EXPECT_EQ(rig.controller->fightPhase, Phase::enemiesTurn);
  // The second enemy leaves its place on the frame after its turn starts.
  const double nextFrame = 0.5 / 60;
  if (c.secondStarts > 0) {
    rig.Until(start, c.secondStarts - 0.02);
    EXPECT_FALSE(Stepping(*rig.enemies[1]));
  }
  rig.Until(start, c.secondStarts + nextFrame);
  EXPECT_TRUE(Stepping(*rig.enemies[1]));
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, EnemiesTurnOrder,
    ::testing::Values(
        OrderCase{"AfterAnAttack", [](Enemy& e) { RoundRig::Plan(e, {Move::canAttack}, 1); }, 0.5 + 0.8},
        OrderCase{"AfterAnAttackAndAHeal",
                  [](Enemy& e) {
                    RoundRig::Plan(e, {Move::canAttack, Move::canHeal}, 1);
                  },
                  0.5 + 0.8 + 0.6},
        // Three attacks take the first enemy 3 s, but a poison tick at 1 life is given its hit and fade.
        OrderCase{"AfterAPoisonedEnemyAtOneLife",
                  [](Enemy& e) {
                    e.allLife = 1;
                    e.AddPoison(1);
                    RoundRig::Plan(e, {Move::canAttack, Move::canAttack, Move::canAttack}, 1);
                  },
                  0.5 + 1.0},
        OrderCase{"AtOnceAfterAStunnedEnemy",
                  [](Enemy& e) {
                    e.AddCold(1);
                    RoundRig::Plan(e, {Move::canAttack}, 1);
                  },
                  0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnemiesTurn, EndsWithTheScreenBackThenKeepsArmourReplansAndLowersEveryReward) {
  RoundRig rig({.warrior = Hero::WarriorType::knight, .enemies = 2});
  rig.hero->SetArmor(7);
  // Plans no enemy could make (more moves than it has intent icons): a new plan replaces them.
  for (Enemy* enemy : rig.enemies) RoundRig::Plan(*enemy, std::vector<Move>(9, Move::canShield));
  const float turns = MovingDice::EnemyTurnSeconds(*rig.enemies[0]) * 2;
  rig.controller->StartRoutine(rig.controller->EnemiesTurnRoutine());
  const double start = rig.Now();
  rig.Until(start, turns - 0.05);
  EXPECT_NE(rig.State(), "EndPlayRound");
  rig.Until(start, turns + 0.02);
  EXPECT_EQ(rig.State(), "EndPlayRound");
  rig.Until(start, turns + 0.95);
  EXPECT_EQ(rig.hero->allArmor, 7);
  EXPECT_EQ(rig.enemies[0]->goldValue, 5);
  EXPECT_EQ(rig.controller->fightPhase, Phase::enemiesTurn);
  rig.Until(start, turns + 1.05);
  EXPECT_EQ(rig.hero->allArmor, 3);
  for (Enemy* enemy : rig.enemies) {
    EXPECT_EQ(enemy->goldValue, 4);
    EXPECT_LT(enemy->moves.size(), 9u);
  }
  // Play opens only with the next round's scoring, not at the end of the enemies' turn.
  EXPECT_EQ(rig.controller->fightPhase, Phase::startOfRoundEvaluation);
  EXPECT_FALSE(rig.controller->canPlay());
}

struct ArmourCase {
  const char* name;
  Hero::HeroType type;
  Hero::WarriorType warrior;
  int kept;
};

class EnemiesTurnArmour : public ::testing::TestWithParam<ArmourCase> {};

// What a sub-class keeps of its armour between rounds is the game's rule, kept as it is.
TEST_P(EnemiesTurnArmour, TheHeroKeepsArmourBySubClass) {
  const ArmourCase& c = GetParam();
  RoundRig rig({.heroType = c.type, .warrior = c.warrior});
  RoundRig::Plan(*rig.enemies[0], {});
  rig.hero->SetArmor(7);
  rig.controller->StartRoutine(rig.controller->EnemiesTurnRoutine());
  rig.Seconds(0.5 + 1.05);
  EXPECT_EQ(rig.hero->allArmor, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    SubClasses, EnemiesTurnArmour,
    ::testing::Values(ArmourCase{"Knight", Hero::HeroType::warrior, Hero::WarriorType::knight, 3},
                      ArmourCase{"ShieldCarrier", Hero::HeroType::warrior, Hero::WarriorType::shield_carrier,
                                 7},
                      ArmourCase{"Paladin", Hero::HeroType::warrior, Hero::WarriorType::paladin, 0},
                      ArmourCase{"Rookie", Hero::HeroType::warrior, Hero::WarriorType::rookie, 0},
                      ArmourCase{"Mage", Hero::HeroType::mage, Hero::WarriorType::rookie, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnemiesTurn, AFrozenHeroSeesTheEnemiesActAgainBeforeAnyNewCards) {
  RoundRig rig;
  Enemy& enemy = *rig.enemies[0];
  RoundRig::Plan(enemy, {Move::canAttack}, 4);
  rig.hero->AddCold(1);
  std::vector<int> dealt;
  for (Card* card : rig.cards) dealt.push_back(card->startValue);
  rig.Play();
  const double start = rig.Now();
  // The round with nothing to spend: 0.5 s, the new hand, 1 s; then the first pass of 1.3 s and 1 s.
  const double firstPass = 1.5, secondPass = firstPass + 1.3 + 1 + 0.5;
  rig.Until(start, firstPass + 1.3 + 1.05);
  EXPECT_EQ(rig.hero->curLife, 96);
  EXPECT_EQ(rig.hero->countCold, 0);
  EXPECT_EQ(enemy.goldValue, 4);
  EXPECT_EQ(rig.State(), "StartPlayRound");
  EXPECT_EQ(rig.controller->fightPhase, Phase::enemiesTurn);
  RoundRig::Plan(enemy, {Move::canAttack}, 4);  // the re-plan drew something; this pass attacks again
  rig.Until(start, secondPass - 0.05);
  EXPECT_FALSE(Stepping(enemy));
  rig.Until(start, secondPass + 1.0);
  EXPECT_EQ(rig.hero->curLife, 92);
  std::vector<int> during;
  for (Card* card : rig.cards) during.push_back(card->startValue);
  EXPECT_EQ(during, dealt);
  EXPECT_FALSE(rig.controller->canPlay());
  rig.Until(start, secondPass + 1.3 + 1.05);
  EXPECT_EQ(enemy.goldValue, 3);
  EXPECT_EQ(rig.controller->fightPhase, Phase::startOfRoundEvaluation);
  rig.Seconds(1.5);
  EXPECT_TRUE(rig.controller->canPlay());
}

// After the last enemy fell the turn still runs, over no enemy, without the screen's end state; and play
// stays closed: the fight is over.
TEST(EnemiesTurn, AfterTheFightTheTurnRunsOverNoEnemyAndKeepsPlayClosed) {
  RoundRig rig({.enemies = 0});
  rig.controller->roundEnd = true;
  rig.controller->SetFightPhase(Phase::fightOver);
  const engine::RoutineHandle turn = rig.controller->StartRoutine(rig.controller->EnemiesTurnRoutine());
  EXPECT_EQ(rig.State(), "");
  rig.Seconds(0.95);
  EXPECT_TRUE(turn.IsRunning());
  rig.Seconds(0.1);
  EXPECT_FALSE(turn.IsRunning());
  EXPECT_EQ(rig.State(), "");
  EXPECT_EQ(rig.controller->fightPhase, Phase::fightOver);
}

}  // namespace
}  // namespace round_test
