// The ent's curse turns and board locks, the golem's armour and immunities, the ogre's heal and armour.
#include "EnemyTestSupport.h"

namespace enemy_test {
namespace {

// Leaves the move list as Template made it; the plan test relies on canAttack being the only move
// outside curse turns.
EnemyTemplate EntTemplate() {
  EnemyTemplate t = Template("ent", EnemyBehaviour::ent);
  t.life = 90;
  t.attack = 8;
  return t;
}

// The start armour of 10 is also the cap for later gains, and armorGain is the number planned for
// the armour move.
EnemyTemplate GolemTemplate() {
  EnemyTemplate t = Template("golem", EnemyBehaviour::golem);
  t.life = 80;
  t.armor = 10;
  t.armorGain = 10;
  t.morale = 20;
  t.moves = {Kind::canArmor, Kind::canStun};
  return t;
}

// Sets no armour, so the armour tests write allArmor on the spawned ogre themselves.
EnemyTemplate OgreTemplate() {
  EnemyTemplate t = Template("ogre", EnemyBehaviour::ogre);
  t.life = 100;
  t.attack = 13;
  t.moves = {Kind::canStun};
  return t;
}

// True only when the lock marker is shown and the event trigger is off. A half locked cell counts
// as not locked, so a false result does not prove that the cell is fully free.
bool CellLocked(const CellField& cell) {
  return cell.lockedForInstall->activeSelf() &&
         !cell.gameObject().GetComponent<ui::EventTrigger>()->enabled();
}

// Needs both signs as well: the marker shown and the card barred from changing.
bool CardLocked(const Card& card) {
  return card.lockedForChange->activeSelf() && !card.isCanChange;
}

int LockedCells(const EnemyRig& rig) {
  int count = 0;
  for (const CellField* cell : rig.cells) count += CellLocked(*cell) ? 1 : 0;
  return count;
}

int LockedCards(const EnemyRig& rig) {
  int count = 0;
  for (const Card* card : rig.cards) count += CardLocked(*card) ? 1 : 0;
  return count;
}

// Compares the whole list, so a curse turn holds exactly these two moves in this order.
bool IsCurseTurn(const Enemy& enemy) {
  return enemy.moves == std::vector<Kind>{Kind::canCurse, Kind::canWeakness};
}

TEST(BossEnt, CursesOnItsFirstPlanThenEveryThirdPlan) {
  EnemyRig rig;
  rig.boardCells = 3;
  BossEnt* ent = nullptr;
  rig.Build([&] { ent = &rig.AddEnemy<BossEnt>(EntTemplate()); });
  // Curses fall on plans 1, 4 and 7.
  const bool expected[] = {true, false, false, true, false, false, true, false};
  for (int plan = 0; plan < 8; ++plan) {
    // Building the rig already made the first plan, so the loop plans only from its second pass
    // on.
    if (plan > 0) ent->PlanMoves();
    EXPECT_EQ(IsCurseTurn(*ent), expected[plan]) << "plan " << plan + 1;
    EXPECT_EQ(ent->curseTurn, expected[plan]);
    EXPECT_EQ(ent->moves.size(), ent->valueMoves.size());
    if (expected[plan]) {
      // Curse and weakness carry no amount of their own: their values are 0 and the number on the
      // icon is blank.
      EXPECT_EQ(ent->valueMoves, (std::vector<int>{0, 0}));
      EXPECT_EQ(NumberOn(ent->moveStatus[0]), "");
    } else {
      EXPECT_FALSE(ent->moves.empty());
      for (Kind kind : ent->moves) EXPECT_EQ(kind, Kind::canAttack);
    }
  }
}

// Plan 1 curses and plans 2 and 3 bring the countdown to 1. The frozen plan 4 takes it to 0
// without any moves, so the curse is postponed to plan 5 and not lost.
TEST(BossEnt, AFrozenPlanStillCountsDownAndMovesTheLocksAndTheCurseComesNext) {
  EnemyRig rig;
  rig.boardCells = 3;
  BossEnt* ent = nullptr;
  rig.Build([&] { ent = &rig.AddEnemy<BossEnt>(EntTemplate()); });
  ent->PlanMoves();
  ent->PlanMoves();
  EXPECT_EQ(ent->turnsToCurse, 1);
  ent->countCold = 1;
  // The first scripted number picks the cell and the second the card. A draw placed before these
  // two in PlanMoves would shift both choices.
  Random::ScriptInts({2, 0});
  ent->PlanMoves();  // the fourth plan would curse, but the ent is frozen
  EXPECT_TRUE(ent->moves.empty());
  EXPECT_EQ(ent->turnsToCurse, 0);
  EXPECT_TRUE(CellLocked(*rig.cells[2]));
  EXPECT_TRUE(CardLocked(*rig.cards[0]));
  ent->countCold = 0;
  ent->PlanMoves();
  EXPECT_TRUE(IsCurseTurn(*ent));
}

TEST(BossEnt, LocksExactlyOneCellAndOneCardPerPlan) {
  EnemyRig rig;
  rig.boardCells = 4;
  BossEnt* ent = nullptr;
  rig.Build([&] { ent = &rig.AddEnemy<BossEnt>(EntTemplate()); });
  EXPECT_EQ(LockedCells(rig), 1);
  EXPECT_EQ(LockedCards(rig), 1);
  struct Draw {
    int cell, card;
  };
  // Card 3 comes up twice in a row. The old lock therefore has to be released before the new one
  // is set, or the second draw would leave the card free.
  for (const Draw& d : {Draw{2, 1}, Draw{0, 3}, Draw{3, 3}, Draw{2, 1}}) {
    Random::ScriptInts({d.cell, d.card});
    ent->PlanMoves();
    EXPECT_EQ(LockedCells(rig), 1);
    EXPECT_EQ(LockedCards(rig), 1);
    EXPECT_TRUE(CellLocked(*rig.cells[d.cell]));
    EXPECT_TRUE(CardLocked(*rig.cards[d.card]));
  }
}

TEST(BossEnt, ItsDeathFreesTheLockedCellAndCard) {
  EnemyRig rig;
  rig.boardCells = 3;
  // The ent is destroyed during the test, so it is held by a Ref that can be asked whether it
  // still exists.
  Ref<BossEnt> ent;
  rig.Build([&] { ent = &rig.AddEnemy<BossEnt>(EntTemplate()); });
  // Makes sure something was locked, since the zero counts below would otherwise prove nothing.
  ASSERT_EQ(LockedCells(rig), 1);
  ent->TakeDamage(1000);
  rig.Seconds(3);
  EXPECT_FALSE(ent);
  EXPECT_EQ(LockedCells(rig), 0);
  EXPECT_EQ(LockedCards(rig), 0);
  // Marker and trigger are checked one by one, because CellLocked is already false when only one
  // of them was reset.
  for (const CellField* cell : rig.cells) {
    EXPECT_FALSE(cell->lockedForInstall->activeSelf());
    EXPECT_TRUE(cell->gameObject().GetComponent<ui::EventTrigger>()->enabled());
  }
  for (const Card* card : rig.cards) EXPECT_TRUE(card->isCanChange);
}

TEST(BossEnt, ACurseTurnLeavesTheHeroTwoCurseAndThreeWeakness) {
  EnemyRig rig;
  rig.boardCells = 1;
  BossEnt* ent = nullptr;
  rig.Build([&] { ent = &rig.AddEnemy<BossEnt>(EntTemplate()); });
  ASSERT_TRUE(IsCurseTurn(*ent));
  ent->PlayRound();
  rig.Seconds(3);
  EXPECT_EQ(rig.hero->countCurse, 2);
  EXPECT_EQ(rig.hero->countWeak, 3);
  // Neither move of the curse turn costs the hero life.
  EXPECT_EQ(rig.hero->curLife, 100);
}

// armor, gain and fire are the state before the gain and the amount offered; after is the armour
// expected then.
struct ArmourCase {
  const char* name;
  int armor, gain, fire;
  int after;
};

class GolemArmour : public ::testing::TestWithParam<ArmourCase> {};

// The cap is the 10 from the template, not the armour held at the moment: 4 + 10 ends at 10, while
// 0 + 3 stays 3. With one fire on the golem the gain is dropped and 4 remains 4.
TEST_P(GolemArmour, NeverAboveTheStartArmour) {
  const ArmourCase& c = GetParam();
  EnemyRig rig;
  BossGolem* golem = nullptr;
  rig.Build([&] { golem = &rig.AddEnemy<BossGolem>(GolemTemplate()); });
  golem->allArmor = c.armor;
  golem->countFire = c.fire;
  golem->GainArmor(c.gain);
  rig.Seconds(0.4);
  EXPECT_EQ(golem->allArmor, c.after);
  EXPECT_EQ(golem->allArmorTxt->text, std::to_string(c.after));
  EXPECT_EQ(Shown(golem->armorObj), c.after > 0);
}

// The test name suffixes may hold only letters and digits and must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Gains, GolemArmour,
    ::testing::Values(ArmourCase{"Restores", 4, 10, 0, 10}, ArmourCase{"AtTheCap", 10, 5, 0, 10},
                      ArmourCase{"BelowTheCap", 0, 3, 0, 3}, ArmourCase{"FireCancels", 4, 10, 1, 4}),
    [](const ::testing::TestParamInfo<ArmourCase>& info) { return std::string(info.param.name); });

TEST(BossGolem, EveryPlanOpensWithTheArmourMoveAndKnowsOnlyAttackArmourAndStun) {
  EnemyRig rig;
  BossGolem* golem = nullptr;
  rig.Build([&] { golem = &rig.AddEnemy<BossGolem>(GolemTemplate()); });
  // The moves after the first are drawn at random, so the rules are checked over many plans.
  for (int plan = 0; plan < 20; ++plan) {
    if (plan > 0) golem->PlanMoves();
    ASSERT_FALSE(golem->moves.empty());
    EXPECT_EQ(golem->moves[0], Kind::canArmor);
    EXPECT_EQ(golem->valueMoves[0], 10);
    EXPECT_EQ(NumberOn(golem->moveStatus[0]), "10");
    EXPECT_EQ(golem->statusName[0]->text, "canArmor name");
    for (size_t i = 1; i < golem->moves.size(); ++i) {
      EXPECT_TRUE(golem->moves[i] == Kind::canAttack || golem->moves[i] == Kind::canStun);
      if (golem->moves[i] == Kind::canStun) {
        EXPECT_EQ(golem->valueMoves[i], 0);
      }
    }
  }
}

// Cold is tried by both routes, directly on the golem and through the hero's call on all enemies.
TEST(BossGolem, IgnoresColdAndMoraleLoss) {
  EnemyRig rig;
  BossGolem* golem = nullptr;
  rig.Build([&] { golem = &rig.AddEnemy<BossGolem>(GolemTemplate()); });
  golem->AddCold(1);
  rig.hero->ColdAllEnemies(1);
  EXPECT_EQ(golem->countCold, 0);
  // A leftover text is put in first, so the blank found later shows that the hit cleared it.
  golem->roundMoralTxt->text = "5";
  golem->TakeMoraleDamage(50);
  rig.Frame();
  EXPECT_EQ(golem->allMoral, 20);
  EXPECT_EQ(golem->roundMoralTxt->text, "");
  EXPECT_EQ(rig.Played("moraleHit"), 1);  // the rest of the morale hit runs as for any enemy
  // Cold that arrived with a delay would show up by now, and a frozen golem would plan no moves.
  rig.Seconds(1);
  EXPECT_EQ(golem->countCold, 0);
  golem->PlanMoves();
  EXPECT_FALSE(golem->moves.empty());
}

TEST(BossGolem, ItsTurnRestoresTheArmourAndItsStunHitsForZero) {
  EnemyRig rig;
  BossGolem* golem = nullptr;
  rig.Build([&] { golem = &rig.AddEnemy<BossGolem>(GolemTemplate()); });
  golem->allArmor = 4;
  // The stun stands before the attack, so its hit of 0 uses up the shield and the attack lands in
  // full: 100 - 6 = 94. The planned 99 armour still ends at the cap of 10.
  golem->moves = {Kind::canArmor, Kind::canStun, Kind::canAttack, Kind::canHeal};
  golem->valueMoves = {99, 0, 6, 5};
  rig.hero->countShield = 1;
  golem->PlayRound();
  rig.Seconds(5);
  EXPECT_EQ(golem->allArmor, 10);
  EXPECT_EQ(rig.hero->countCold, 1);
  EXPECT_EQ(rig.hero->countShield, 0);  // the stun's hit of 0 used it
  EXPECT_EQ(rig.hero->curLife, 94);
  EXPECT_EQ(golem->allLife, 80);  // the heal is no golem move and does nothing
}

TEST(BossOgre, HealsASixthOfEveryPlainAttack) {
  struct Case {
    int attack, healed;
  };
  // The sixth is rounded down: 13 heals 2 and 5 heals nothing. Life starts at 50 of 100 so that
  // each heal has room.
  for (const Case& c : {Case{13, 2}, Case{5, 0}, Case{6, 1}, Case{36, 6}}) {
    EnemyRig rig;
    BossOgre* ogre = nullptr;
    rig.Build([&] { ogre = &rig.AddEnemy<BossOgre>(OgreTemplate()); });
    ogre->allLife = 50;
    ogre->DealDamage(c.attack);
    EXPECT_EQ(rig.hero->curLife, 100 - c.attack);
    // The hero loses life at once, but the ogre's heal needs a moment to arrive.
    rig.Seconds(0.4);
    EXPECT_EQ(ogre->allLife, 50 + c.healed) << "attack " << c.attack;
  }
}

TEST(BossOgre, ItsStatusMovesDoNotHealIt) {
  EnemyRig rig;
  BossOgre* ogre = nullptr;
  rig.Build([&] { ogre = &rig.AddEnemy<BossOgre>(OgreTemplate()); });
  ogre->allLife = 50;
  ogre->moves = {Kind::canStun, Kind::canAttack};
  // Both moves hit for 12, so the hero drops to 76. One heal of 12 / 6 gives 52; healing on the
  // stun too would give 54.
  ogre->valueMoves = {12, 12};
  ogre->PlayRound();
  rig.Seconds(4);
  EXPECT_EQ(rig.hero->curLife, 76);
  EXPECT_EQ(ogre->allLife, 52);  // only the plain attack heals
}

// lifeAfter is the life left after a single hit on an ogre with 100 life.
struct OgreHit {
  const char* name;
  int armor, hit;
  int lifeAfter;
};

class OgreArmour : public ::testing::TestWithParam<OgreHit> {};

TEST_P(OgreArmour, LowersEveryHitAndIsNeverSpent) {
  const OgreHit& c = GetParam();
  EnemyRig rig;
  BossOgre* ogre = nullptr;
  rig.Build([&] { ogre = &rig.AddEnemy<BossOgre>(OgreTemplate()); });
  ogre->allArmor = c.armor;
  ogre->TakeDamage(c.hit);
  ogre->TakeDamage(c.hit);
  // Each hit must cost the same. With armour 3 and two hits of 10 the life is 100 - 2 * 7 = 86;
  // armour spent by the first hit would leave 83. A hit smaller than the armour costs nothing and
  // does not heal.
  EXPECT_EQ(ogre->allLife, 100 - 2 * (100 - c.lifeAfter));
  EXPECT_EQ(ogre->allArmor, c.armor);
}

INSTANTIATE_TEST_SUITE_P(Hits, OgreArmour,
                         ::testing::Values(OgreHit{"Partly", 3, 10, 93}, OgreHit{"Fully", 3, 2, 100},
                                           OgreHit{"Exactly", 3, 3, 100}, OgreHit{"NoArmour", 0, 5, 95}),
                         [](const ::testing::TestParamInfo<OgreHit>& info) {
                           // The case's name becomes the suffix of the test, so a failure names
                           // the case directly.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace enemy_test
