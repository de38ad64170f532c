// How many moves an enemy plans, which kinds, with which values, and how they show.
#include <algorithm>

#include "EnemyTestSupport.h"

namespace enemy_test {
namespace {

// Four move-count draws that give one move (every draw fails with the default chances).
#define ONE_MOVE 76, 51, 11, 1
// ... and two moves.
#define TWO_MOVES 75, 51, 11, 1

// The four draws in the order they are made, then the two enemy settings that influence the count,
// and the number of moves expected.
struct CountCase {
  const char* name;
  int d1, d2, d3, d4;
  int difficult;
  int percentFive;
  int expected;
};

class MoveCount : public ::testing::TestWithParam<CountCase> {};

// A draw succeeds when it is not above its percentage: 75 for two moves, 50 for three, 10 for
// four, and percentFiveDice for five. The draws do not depend on each other, so 100, 100, 100, 30
// gives five moves with a percentage of 30 although the first three fail.
TEST_P(MoveCount, FourDrawsAlwaysInOrderAndALaterSuccessWins) {
  const CountCase& c = GetParam();
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  enemy->difficultMoves = c.difficult;
  enemy->percentFiveDice = c.percentFive;
  // Scripted after Build, so that no draw made during the set-up can use these numbers up.
  Random::ScriptInts({c.d1, c.d2, c.d3, c.d4});
  enemy->PlanMoves();
  // Without support kinds every slot of a healthy enemy gets exactly one move.
  EXPECT_EQ(static_cast<int>(enemy->moves.size()), c.expected);
  EXPECT_EQ(enemy->moves.size(), enemy->valueMoves.size());
}

// The difficulty is added to the rolled count: two moves with a difficulty of 2 give 4. With
// percentFiveDice at 0 even a draw of 1 is too high, so FiveNeverByDefault stays at 4.
INSTANTIATE_TEST_SUITE_P(Counts, MoveCount,
                         ::testing::Values(CountCase{"AllFail", 76, 51, 11, 1, 0, 0, 1},
                                           CountCase{"Two", 75, 51, 11, 1, 0, 0, 2},
                                           CountCase{"Three", 100, 50, 11, 1, 0, 0, 3},
                                           CountCase{"FourOverridesAll", 1, 1, 10, 100, 0, 0, 4},
                                           CountCase{"FiveNeverByDefault", 1, 1, 1, 1, 0, 0, 4},
                                           CountCase{"FiveWhenAllowed", 100, 100, 100, 30, 0, 30, 5},
                                           CountCase{"DifficultyAdds", 75, 51, 11, 1, 2, 0, 4},
                                           CountCase{"DifficultyOne", 76, 51, 11, 1, 1, 0, 2}),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                           return std::string(info.param.name);
                         });

// Each planned move needs an icon to show it, so the count is cut to the number of slots and the
// cut is logged once.
TEST(MoveCount, NeverMoreMovesThanIntentIcons) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] {
    EnemyTemplate t = Template();
    t.intentSlots = 3;
    enemy = &rig.AddEnemy(t);
  });
  enemy->difficultMoves = 3;
  Log::Clear();
  Random::ScriptInts({1, 1, 1, 100});  // 3 + 4 = 7 moves rolled
  enemy->PlanMoves();
  EXPECT_EQ(enemy->moves.size(), 3u);
  EXPECT_EQ(LogCount("rolled 7 moves but has 3 intent icons"), 1);
  for (const auto& icon : enemy->moveStatus) EXPECT_TRUE(Shown(icon));
}

// Life is out of 20 and morale out of 10, so the names give percentages: life 9 is Life45, morale
// 3 is Morale30.
struct BandCase {
  const char* name;
  int life, morale;
  int f;
  // The kind planned: canArmor for a life move, canPray for a morale move, canAttack otherwise; -1 none.
  int expected;
};

class Bands : public ::testing::TestWithParam<BandCase> {};

TEST_P(Bands, TheLowerRatioPicksTheThresholdOfASupportMove) {
  const BandCase& c = GetParam();
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] {
    EnemyTemplate t = Template();
    // One kind that restores life's side and one for morale, so the kind that comes out tells
    // which of the two ratios made the decision. Armour qualifies even at full life, which the
    // Full90 row relies on.
    t.moves = {Kind::canArmor, Kind::canPray};
    enemy = &rig.AddEnemy(t);
  });
  enemy->allLife = c.life;
  enemy->allMoral = c.morale;
  // one move; f; g = 99 (no special); shield draw 99 (no shield); then the rest at random
  Random::ScriptInts({ONE_MOVE, c.f, 99, 99});
  enemy->PlanMoves();
  if (c.expected < 0) {
    EXPECT_TRUE(enemy->moves.empty());
  } else {
    ASSERT_EQ(enemy->moves.size(), 1u);
    EXPECT_EQ(static_cast<int>(enemy->moves[0]), c.expected);
  }
}

// Plain integers, so that a row can use -1 for an empty plan next to real kinds.
constexpr int kA = static_cast<int>(Kind::canAttack);
constexpr int kL = static_cast<int>(Kind::canArmor);
constexpr int kM = static_cast<int>(Kind::canPray);

// A support move is planned when f reaches the threshold of the lower ratio: 90 from 0.75 upwards,
// 75 from 0.5, 50 from 0.25, and 25 below that. Life 15 of 20 is exactly 0.75 and still needs 90,
// while 14 gives 0.7 and needs 75. At 10 life and 5 morale both ratios are 0.5 and life goes
// first. If either value is 0, nothing is planned.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, Bands,
    ::testing::Values(BandCase{"Full89", 20, 10, 89, kA}, BandCase{"Full90", 20, 10, 90, kL},
                      BandCase{"Life75At89", 15, 10, 89, kA}, BandCase{"Life75At90", 15, 10, 90, kL},
                      BandCase{"Life70At74", 14, 10, 74, kA}, BandCase{"Life70At75", 14, 10, 75, kL},
                      BandCase{"Life50At75", 10, 10, 75, kL}, BandCase{"Life45At49", 9, 10, 49, kA},
                      BandCase{"Life45At50", 9, 10, 50, kL}, BandCase{"Life25At50", 5, 10, 50, kL},
                      BandCase{"Life20At24", 4, 10, 24, kA}, BandCase{"Life20At25", 4, 10, 25, kL},
                      BandCase{"Morale30At49", 20, 3, 49, kA}, BandCase{"Morale30At50", 20, 3, 50, kM},
                      BandCase{"TieGoesToLife", 10, 5, 80, kL},
                      BandCase{"MoraleZeroPlansNothing", 20, 0, 99, -1},
                      BandCase{"LifeZeroPlansNothing", 0, 10, 99, -1}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// Planning changes no life; the planned heal is only remembered in roundHeal and counted in the
// ratio for later slots. That is why the same f of 80 gives a heal in the first slot and an attack
// in the second. The first slot also shows that support comes before special moves, since its g of
// 0 would otherwise ask for a special.
TEST(Planner, APlannedHealRaisesTheLifeRatioOfTheNextSlot) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] {
    EnemyTemplate t = Template();
    t.moves = {Kind::canHeal};
    enemy = &rig.AddEnemy(t);
  });
  enemy->allLife = 14;                                      // 0.7: threshold 75
  Random::ScriptInts({TWO_MOVES, 80, 0, 99, 0, 6, 4, 3, 4,  // slot 0: a life move, the heal, heal value 4
                      80, 99, 6, 4, 3, 4});  // slot 1: (14 + 4) / 20 = 0.9, threshold 90: an attack
  enemy->PlanMoves();
  EXPECT_EQ(enemy->moves, (std::vector<Kind>{Kind::canHeal, Kind::canAttack}));
  EXPECT_EQ(enemy->valueMoves, (std::vector<int>{4, 6}));
  EXPECT_EQ(enemy->roundHeal, 4);
}

TEST(Planner, ColdPlansNothingAndHidesTheIntentBar) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  SceneObject* bar = enemy->moveStatus[0]->parent();
  EXPECT_TRUE(bar->activeSelf());
  enemy->countCold = 1;
  // The three numbers act as markers: if PlanMoves drew anything, fewer would be left.
  const size_t drawsBefore = Random::ScriptedLeft();
  Random::ScriptInts({1, 2, 3});
  enemy->PlanMoves();
  EXPECT_EQ(Random::ScriptedLeft(), drawsBefore + 3);  // no draw at all
  // The unused numbers are removed, or the next code to draw a random number would receive them.
  Random::ClearScript();
  EXPECT_TRUE(enemy->moves.empty());
  EXPECT_FALSE(bar->activeSelf());
  for (const auto& icon : enemy->moveStatus) {
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(icon->transform().localScale, Vector3{});
  }
}

// The index counts through the special kinds the enemy has, in the planner's order and not the
// template's. Curse comes before poison although the template lists poison first, and stun lies
// between fire and weakness. Armour is no special kind, so an enemy with nothing else attacks.
TEST(Planner, SpecialMovesComeInTheirFixedOrderAndFallBackToAnAttack) {
  struct Case {
    std::vector<Kind> has;
    int index;
    Kind expected;
  };
  for (const Case& c :
       {Case{{}, 0, Kind::canAttack}, Case{{Kind::canPoison, Kind::canCurse}, 0, Kind::canCurse},
        Case{{Kind::canPoison, Kind::canCurse}, 1, Kind::canPoison},
        Case{{Kind::canFire, Kind::canWeakness, Kind::canStun}, 1, Kind::canStun},
        Case{{Kind::canArmor}, 0, Kind::canAttack}}) {
    EnemyRig rig;
    Enemy* enemy = nullptr;
    rig.Build([&] {
      EnemyTemplate t = Template();
      t.moves = c.has;
      enemy = &rig.AddEnemy(t);
    });
    Random::ScriptInts({ONE_MOVE, 0, 19, c.index});  // f 0: no support; g 19 < 20: special
    enemy->PlanMoves();
    ASSERT_EQ(enemy->moves.size(), 1u);
    EXPECT_EQ(enemy->moves[0], c.expected);
  }
}

TEST(Planner, ALifeMoveWithoutCandidatesFallsBackToChooseMove) {
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] {
    EnemyTemplate t = Template();
    t.moves = {Kind::canHeal, Kind::canCurse};  // heal is no candidate at full life
    enemy = &rig.AddEnemy(t);
  });
  Random::ScriptInts({ONE_MOVE, 95, 99, 99, 0, 5, 0});  // f 95: life move; no candidate; draw 5: special
  enemy->PlanMoves();
  EXPECT_EQ(enemy->moves, std::vector<Kind>{Kind::canCurse});
  // A curse carries no amount, but it still gets an entry of 0, which keeps valueMoves in step
  // with moves.
  EXPECT_EQ(enemy->valueMoves, std::vector<int>{0});
}

TEST(Planner, HealAnAllyIsACandidateOnlyWhileSomeEnemyIsHurt) {
  EnemyRig rig;
  Enemy* healer = nullptr;
  Enemy* other = nullptr;
  rig.Build([&] {
    EnemyTemplate t = Template();
    t.moves = {Kind::canHealOther};
    healer = &rig.AddEnemy(t);
    other = &rig.AddEnemy(Template(), {6, 0, 0});
  });
  Random::ScriptInts({ONE_MOVE, 95, 99, 99, 0, 99});  // life move; no candidate: attack
  healer->PlanMoves();
  EXPECT_EQ(healer->moves, std::vector<Kind>{Kind::canAttack});
  // The healer stays at full life in both plans. Only the other enemy's 12 of 20 makes the kind a
  // candidate, so the final 99, which led to an attack before, is no longer needed.
  other->allLife = 12;
  Random::ScriptInts({ONE_MOVE, 95, 99, 99, 0});
  healer->PlanMoves();
  EXPECT_EQ(healer->moves, std::vector<Kind>{Kind::canHealOther});
}

// The lower end is half the base, rounded down, and both ends can occur: a base of 7 gives 3 to 7
// and a base of 1 gives 0 or 1.
TEST(Planner, EveryMoveGetsAFreshValueFromHalfToTheWholeBase) {
  struct Case {
    int base, low, high;
  };
  for (const Case& c : {Case{7, 3, 7}, Case{1, 0, 1}, Case{0, 0, 0}}) {
    EnemyRig rig;
    Enemy* enemy = nullptr;
    rig.Build([&] {
      EnemyTemplate t = Template();
      t.attack = c.base;
      enemy = &rig.AddEnemy(t);
    });
    // A fixed seed makes the 200 draws the same on every run, so finding both ends of the range
    // does not depend on luck.
    Random::InitState(7);
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i) {
      enemy->SetMove(0, 99, Kind::canAttack);
      // SetMove appends, so the newest value is at the back while the earlier ones stay in the
      // list.
      seen.push_back(enemy->valueMoves.back());
    }
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), c.low) << "base " << c.base;
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), c.high) << "base " << c.base;
  }
}

// Which kinds show a number, and which use the colours for allies. The two are independent: a
// shield has the ally colours but no number.
struct ShowCase {
  Kind kind;
  bool number;
  bool allyColours;
};

TEST(Planner, IconsShowTheKindTheNumberAndTheColours) {
  const ShowCase cases[] = {
      {Kind::canAttack, true, false},    {Kind::canArmor, true, false},    {Kind::canArmorOther, true, true},
      {Kind::canHeal, true, false},      {Kind::canHealOther, true, true}, {Kind::canPray, true, false},
      {Kind::canPrayOther, true, true},  {Kind::canShield, false, true},   {Kind::canPoison, false, false},
      {Kind::canFire, false, false},     {Kind::canStun, false, false},    {Kind::canLightning, false, false},
      {Kind::canWeakness, false, false}, {Kind::canCurse, false, false}};
  EnemyRig rig;
  Enemy* enemy = nullptr;
  rig.Build([&] { enemy = &rig.AddEnemy(Template()); });
  for (const ShowCase& c : cases) {
    const std::string name(EnemyData::KindName(c.kind));
    enemy->moves.clear();
    enemy->valueMoves.clear();
    // The amounts are above 0, so a missing number comes from the kind and not from the value.
    Random::ScriptInts({6, 4, 3, 4});
    // Slot 1 is used although the lists are empty, which shows that the icon follows the slot
    // passed in and not the length of the plan.
    enemy->SetMove(1, 0, c.kind);
    const Ref<SceneObject>& icon = enemy->moveStatus[1];
    EXPECT_TRUE(Shown(icon)) << name;
    EXPECT_EQ(icon->GetComponent<ui::Image>()->sprite, "Intents/" + name);
    EXPECT_EQ(enemy->statusName[1]->text, name + " name");
    EXPECT_EQ(enemy->statusDisc[1]->text, name + " text");
    EXPECT_EQ(NumberOn(icon).empty(), !c.number) << name;
    auto* number = icon->GetChild(0)->GetComponent<ui::Text>();
    EXPECT_EQ(number->color, c.allyColours ? enemy->colorBuffOther : enemy->colorBuffMe) << name;
    EXPECT_EQ(number->outlineColor, c.allyColours ? enemy->colorBuffOtherOutline : enemy->colorBuffMeOutline);
    EXPECT_EQ(enemy->moves, std::vector<Kind>{c.kind});
  }
  // A value of 0 shows no number even for an attack.
  Random::ScriptInts({0, 4, 3, 4});
  enemy->valueAttackStart = 0;
  enemy->SetMove(2, 0, Kind::canAttack);
  EXPECT_EQ(NumberOn(enemy->moveStatus[2]), "");
  // The icon grows to full size over a short time, so its scale is checked only after a wait.
  rig.Seconds(0.25);
  EXPECT_EQ(enemy->moveStatus[2]->transform().localScale, Vector3::One());
}

}  // namespace
}  // namespace enemy_test
