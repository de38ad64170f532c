// Fallen enemies leaving the fight however they fell, and the end of a won fight by level kind.
#include <functional>

#include "RoundFixture.h"

namespace round_test {
namespace {

// Seconds from the play button past the round's death step, for a round with only an attack: 0.5 s, the
// step in, the hero's attack and the second after it.
constexpr double kAfterTheBlow = 2.55;
// From the play button past the enemies' turn of two enemies with an attack each (1.3 s each, then 1 s).
constexpr double kAfterTheEnemiesTurn = 7.5;

struct FallCase {
  const char* name;
  Hero::WarriorType warrior;
  std::vector<int> life;  // of each enemy
  int attack;
  int spikes;
  std::function<void(RoundRig&)> before;  // after the build, before the press
  double after;                           // seconds after the press to look
  std::vector<int> left;                  // the enemies still in the fight, by index
  int target;                             // index of the target then, -1 for none
  bool fightOver;
};

class RoundFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(RoundFall, AFallenEnemyLeavesTheFightAndIsNeverTargetedOrDrivenAgain) {
  const FallCase& c = GetParam();
  RoundRig rig({.warrior = c.warrior, .enemies = static_cast<int>(c.life.size())});
  for (size_t i = 0; i < c.life.size(); ++i) {
    Enemy& enemy = *rig.enemies[i];
    enemy.allLife = enemy.curLife = enemy.startLife = c.life[i];
    RoundRig::Plan(enemy, {Move::canAttack}, 1);
  }
  if (c.spikes > 0) rig.hero->AddSpikes(c.spikes);
  if (c.before) c.before(rig);
  std::vector<int> goldBefore;
  for (Enemy* enemy : rig.enemies) goldBefore.push_back(enemy->goldValue);
  rig.Numbers(c.attack, 0, 0, 0);
  rig.Play();
  rig.Seconds(c.after);

  std::vector<Enemy*> expected;
  for (int i : c.left) expected.push_back(rig.enemies[i]);
  std::vector<Enemy*> actual;
  for (const Ref<Enemy>& enemy : rig.controller->allEnemies) actual.push_back(enemy.get());
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(rig.controller->target.get(), c.target < 0 ? nullptr : rig.enemies[c.target]);
  EXPECT_EQ(rig.controller->roundEnd, c.fightOver);
  EXPECT_EQ(rig.Shown(rig.rewardWindow), c.fightOver);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::BattleEasy), c.fightOver ? 1 : 0);
  // Only the enemies still in the fight were driven through the enemies' turn: their reward dropped by 1.
  if (c.after >= kAfterTheEnemiesTurn) {
    for (size_t i = 0; i < rig.enemies.size(); ++i) {
      const bool inFight = std::find(c.left.begin(), c.left.end(), static_cast<int>(i)) != c.left.end();
      if (inFight) {
        EXPECT_EQ(rig.enemies[i]->goldValue, goldBefore[i] - 1) << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Falls, RoundFall,
    ::testing::Values(FallCase{"TheBlowKillsTheTargetTheNextOneIsTargeted",
                               Hero::WarriorType::rookie,
                               {5, 20},
                               10,
                               0,
                               {},
                               kAfterTheBlow,
                               {1},
                               1,
                               false},
                      FallCase{"TheBlowKillsTheLastEnemy",
                               Hero::WarriorType::rookie,
                               {5},
                               10,
                               0,
                               {},
                               kAfterTheBlow,
                               {},
                               -1,
                               true},
                      FallCase{"TheBlowOnEveryEnemyKillsThemAll",
                               Hero::WarriorType::inquisitor,
                               {5, 8},
                               10,
                               0,
                               {},
                               kAfterTheBlow,
                               {},
                               -1,
                               true},
                      // Struck by the blow on every enemy while another is the target: it leaves too, and its
                      // turn, its plan and its reward are not touched.
                      FallCase{"TheBlowOnEveryEnemyKillsOneBesideTheTarget",
                               Hero::WarriorType::inquisitor,
                               {20, 5},
                               10,
                               0,
                               {},
                               kAfterTheEnemiesTurn,
                               {0},
                               0,
                               false},
                      // The first enemy's attack meets the hero's spikes and kills it; the second still acts.
                      FallCase{"SpikesKillAnEnemyInItsTurn",
                               Hero::WarriorType::rookie,
                               {4, 30},
                               0,
                               10,
                               {},
                               kAfterTheEnemiesTurn,
                               {1},
                               1,
                               false},
                      FallCase{"SpikesKillTheLastEnemy",
                               Hero::WarriorType::rookie,
                               {4},
                               0,
                               10,
                               {},
                               kAfterTheEnemiesTurn,
                               {},
                               -1,
                               true},
                      // Emptied by something other than the hero before the round: it neither takes the blow
                      // as the target nor acts; the round goes on against the enemy left.
                      FallCase{"AnEnemyThatFellBeforeTheRound",
                               Hero::WarriorType::rookie,
                               {20, 20},
                               3,
                               0,
                               [](RoundRig& r) { r.enemies[0]->TakeDamage(100); },
                               kAfterTheEnemiesTurn,
                               {1},
                               1,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// An enemy killed by the hero's spikes in its own turn leaves the fight when its turn's time is up, before
// the next enemy acts, not at the end of the whole turn.
TEST(RoundFall, AnEnemyKilledInItsTurnLeavesBeforeTheNextOneActs) {
  RoundRig rig({.enemies = 2});
  rig.enemies[0]->allLife = 4;
  RoundRig::Plan(*rig.enemies[0], {Move::canAttack}, 1);
  RoundRig::Plan(*rig.enemies[1], {Move::canAttack}, 1);
  rig.hero->AddSpikes(10);
  rig.Play();
  const double start = rig.Now();
  rig.Until(start, 1.5 + 1.25);
  EXPECT_EQ(rig.controller->allEnemies.size(), 2u);
  rig.Until(start, 1.5 + 1.3 + 0.5 / 60);
  ASSERT_EQ(rig.controller->allEnemies.size(), 1u);
  EXPECT_EQ(rig.controller->allEnemies[0].get(), rig.enemies[1]);
  EXPECT_EQ(rig.controller->target.get(), rig.enemies[1]);
}

TEST(RoundFall, AnEnemyThatFellBeforeTheRoundIsNotStruck) {
  RoundRig rig({.enemies = 2});
  rig.enemies[0]->TakeDamage(100);
  RoundRig::Plan(*rig.enemies[1], {});
  rig.Numbers(3, 0, 0, 0);
  rig.Play();
  rig.Seconds(kAfterTheBlow);
  EXPECT_EQ(rig.enemies[1]->allLife, 17);
}

struct EndCase {
  const char* name;
  MovingDice::TypeLevel level;
  int bossesBefore;
  int battleEasy;
  int battleHard;
  int bossDeath;
  int maxDifficult;
  bool rewardWindow;
  bool loseWindow;
  bool openSound;  // windowOpen played
};

class RoundFightEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(RoundFightEnd, StoresTheResultOfTheLevelKindAndOpensItsWindow) {
  const EndCase& c = GetParam();
  RoundRig rig({.level = c.level});
  StoredKeys::Set(StoredKeys::BossDeath, c.bossesBefore);
  StoredKeys::Set(StoredKeys::MapBoss, 2);
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, 7);
  StoredKeys::Set(StoredKeys::MapPosHero, 4);
  rig.hero->curLife = 64;
  rig.hero->SetArmor(6);
  rig.hero->AddSpikes(3);
  Enemy& enemy = *rig.enemies[0];
  enemy.allLife = 5;
  rig.Numbers(10, 0, 0, 0);
  rig.Play();
  rig.Seconds(kAfterTheBlow);

  EXPECT_EQ(StoredKeys::Get(StoredKeys::Life), 64);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Map), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 7);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::BattleEasy), c.battleEasy);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::BattleHard), c.battleHard);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::BossDeath), c.bossDeath);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MaxDifficult), c.maxDifficult);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::MapBoss), c.level == MovingDice::TypeLevel::boss ? 0 : 2);
  EXPECT_EQ(rig.Shown(rig.rewardWindow), c.rewardWindow);
  if (c.rewardWindow) {
    EXPECT_EQ(rig.rewardWindow->GetComponent<Animator>()->currentState(), "OpenWindow");
  }
  EXPECT_EQ(rig.Shown(rig.hero->windowLose.get()), c.loseWindow);
  EXPECT_EQ(rig.hero->windowLose->GetComponent<Animator>()->currentState(),
            c.openSound && c.loseWindow ? "OpenWindow" : "");
  EXPECT_EQ(rig.Played("windowOpen"), c.openSound ? 1 : 0);
  EXPECT_EQ(rig.controller->fightPhase, Phase::fightOver);
  EXPECT_TRUE(rig.controller->roundEnd);
  rig.Seconds(0.6);
  EXPECT_EQ(rig.hero->allArmor, 0);
  EXPECT_EQ(rig.hero->countSpikes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    LevelKinds, RoundFightEnd,
    ::testing::Values(EndCase{"Battle", MovingDice::TypeLevel::battle, 0, 1, 0, 0, 0, true, false, true},
                      EndCase{"EliteBattle", MovingDice::TypeLevel::eliteBattle, 0, 0, 1, 0, 0, true, false,
                              true},
                      // The first boss shows the end window without its sound or animation.
                      EndCase{"FirstBoss", MovingDice::TypeLevel::boss, 0, 0, 0, 1, 0, false, true, false},
                      // The third raises the difficulty and opens the window with both.
                      EndCase{"ThirdBoss", MovingDice::TypeLevel::boss, 2, 0, 0, 3, 1, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundFightEnd, ALevelThatIsNoFightStoresOnlyTheCommonKeys) {
  for (auto level :
       {MovingDice::TypeLevel::shop, MovingDice::TypeLevel::chest, MovingDice::TypeLevel::question}) {
    RoundRig rig({.level = level});
    StoredKeys::Set(StoredKeys::MapPosHeroTemp, 3);
    rig.controller->EndFight();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Map), 1);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::MapPosHero), 3);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::BattleEasy) + StoredKeys::Get(StoredKeys::BattleHard) +
                  StoredKeys::Get(StoredKeys::BossDeath),
              0);
    EXPECT_FALSE(rig.Shown(rig.rewardWindow));
    EXPECT_FALSE(rig.Shown(rig.hero->windowLose.get()));
  }
}

TEST(RoundFightEnd, TheRoundRunsOnOverTheEmptyFightAndNeverOpensPlayAgain) {
  RoundRig rig;
  rig.enemies[0]->allLife = 5;
  rig.Place(0, 0);
  rig.Numbers(10, 0, 0, 0);
  std::vector<int> dealt;
  for (Card* card : rig.cards) dealt.push_back(card->startValue * 10 + static_cast<int>(card->startSuit));
  rig.Play();
  rig.Seconds(kAfterTheBlow + 0.1);
  ASSERT_TRUE(rig.controller->roundEnd);
  EXPECT_EQ(rig.controller->CountFilledCells(), 0);
  EXPECT_EQ(rig.controller->diceHand.size(), 5u);
  rig.Seconds(6);
  // The enemies' turn over the empty list plays no "EndPlayRound"; new cards are dealt but not scored.
  EXPECT_EQ(rig.State(), "StartPlayRound");
  std::vector<int> now;
  for (Card* card : rig.cards) now.push_back(card->startValue * 10 + static_cast<int>(card->startSuit));
  EXPECT_NE(now, dealt);
  EXPECT_EQ(rig.controller->fightPhase, Phase::fightOver);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::BattleEasy), 1);
  // The play button stays dead: a second press stores no second win.
  rig.Play();
  rig.Seconds(8);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::BattleEasy), 1);
  EXPECT_EQ(rig.Played("startBattle"), 1);
}

}  // namespace
}  // namespace round_test
