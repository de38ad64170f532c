/*
 * Checks what a hit does to the hero: a table of cases goes through TakeDamage row by row, and
 * separate tests cover sounds, life bars and death. A curse doubles the hit, a shield then reduces
 * it to 0, and armour comes last: a warrior's is used up, while a mage's stops a hit it fully
 * covers and is kept. Charges, armour, life and labels change within the call. The bars and the
 * end of the raid follow through routines, so those tests step time before reading them.
 */
#include "HeroTestSupport.h"

using namespace hero_test;

namespace {

using Type = Hero::HeroType;

struct DamageCase {
  const char* name;
  Type type;
  int armour, curse, shield, hit;
  // The first value is a loss, the other three are what remains. Warrior armour 5 against 8 leaves
  // armour 0 and costs 3 life; armour 10 against a cursed 4 takes 8 and keeps 2.
  int lifeLost, armourAfter, curseAfter, shieldAfter;
  // A warrior who had armour before the hit sounds "block" even when part of it gets through. A
  // mage does so only when the armour covers the whole hit.
  const char* clip;  // "block" or "health"
};

// Warrior life 20, mage life 15.
const DamageCase kDamageCases[] = {
    {"warrior, bare, plain hit", Type::warrior, 0, 0, 0, 5, 5, 0, 0, 0, "health"},
    {"warrior armour soaks part", Type::warrior, 5, 0, 0, 8, 3, 0, 0, 0, "block"},
    {"warrior armour soaks all", Type::warrior, 5, 0, 0, 3, 0, 2, 0, 0, "block"},
    {"warrior armour exactly spent", Type::warrior, 5, 0, 0, 5, 0, 0, 0, 0, "block"},
    {"warrior cursed hit on armour", Type::warrior, 10, 1, 0, 4, 0, 2, 0, 0, "block"},
    {"warrior cursed twice, one charge used", Type::warrior, 0, 2, 0, 3, 6, 0, 1, 0, "health"},
    {"warrior shield stops a big hit", Type::warrior, 0, 0, 2, 7, 0, 0, 0, 1, "health"},
    {"cursed and shielded: nothing", Type::warrior, 0, 1, 1, 4, 0, 0, 0, 0, "health"},
    {"cursed and shielded on armour", Type::warrior, 3, 1, 1, 4, 0, 3, 0, 0, "block"},
    {"hit of 0 still spends curse and shield", Type::warrior, 0, 1, 1, 0, 0, 0, 0, 0, "health"},
    {"hit of 0 on warrior armour", Type::warrior, 4, 0, 0, 0, 0, 4, 0, 0, "block"},
    {"negative hit counts as 0 (bare)", Type::warrior, 0, 0, 0, -5, 0, 0, 0, 0, "health"},
    {"negative hit counts as 0 (armour)", Type::warrior, 3, 0, 0, -5, 0, 3, 0, 0, "block"},
    {"negative cursed hit counts as 0", Type::warrior, 0, 1, 0, -4, 0, 0, 0, 0, "health"},
    {"mage, bare", Type::mage, 0, 0, 0, 6, 6, 0, 0, 0, "health"},
    {"mage armour covers the hit: kept", Type::mage, 5, 0, 0, 5, 0, 5, 0, 0, "block"},
    {"mage armour too small: whole hit, kept", Type::mage, 5, 0, 0, 6, 6, 5, 0, 0, "health"},
    {"mage cursed hit outgrows armour", Type::mage, 5, 1, 0, 3, 6, 5, 0, 0, "health"},
    {"mage shielded: blocked", Type::mage, 5, 0, 1, 9, 0, 5, 0, 0, "block"},
    {"mage negative hit counts as 0", Type::mage, 3, 0, 0, -2, 0, 3, 0, 0, "block"},
    {"mage hit of 0 on armour", Type::mage, 2, 0, 0, 0, 0, 2, 0, 0, "block"},
};

class DamageRule : public ::testing::TestWithParam<DamageCase> {};

// A hit uses up at most one charge of each kind, even a hit of 0, and negative hits count as 0.
// The order shows with a mage of armour 5 who takes a cursed 3: it becomes 6, more than 5, so 6
// life is lost and the armour stays.
TEST_P(DamageRule, CurseThenShieldThenArmourByClass) {
  const DamageCase& c = GetParam();
  HeroRig rig;
  rig.Build({.heroType = c.type});
  Hero& hero = *rig.hero;
  const int fullLife = hero.allLife;
  hero.allArmor = c.armour;
  // The armour is written straight into the field, so its icons have to be set to match by hand.
  hero.armorObj->SetActive(c.armour > 0);
  hero.armorObj2->SetActive(c.armour > 0);
  hero.countCurse = c.curse;
  hero.countShield = c.shield;

  hero.TakeDamage(c.hit);

  // Everything up to the labels applies at once.
  EXPECT_EQ(hero.curLife, fullLife - c.lifeLost);
  EXPECT_EQ(hero.allArmor, c.armourAfter);
  EXPECT_EQ(hero.countCurse, c.curseAfter);
  EXPECT_EQ(hero.countShield, c.shieldAfter);
  EXPECT_EQ(rig.LifeText(), std::to_string(hero.curLife) + "/" + std::to_string(fullLife));
  EXPECT_EQ(rig.ArmorText(), std::to_string(c.armourAfter));
  // The icons must disappear once the armour is spent, and stay for a mage whose armour is kept.
  EXPECT_EQ(rig.Shown(hero.armorObj), c.armourAfter > 0);
  EXPECT_EQ(rig.Shown(hero.armorObj2), c.armourAfter > 0);
  const std::string other = std::string(c.clip) == "block" ? "health" : "block";
  EXPECT_EQ(rig.mixer().StartCount(c.clip), 1);
  EXPECT_EQ(rig.mixer().StartCount(other), 0);
  EXPECT_EQ(hero.skeleton->AnimationName(), hero.animationHit.name);
  EXPECT_LE(hero.curLife, hero.allLife);
}

INSTANTIATE_TEST_SUITE_P(Hero, DamageRule, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // other characters of the description are replaced. The results have to
                           // be unique: two rows must not differ in punctuation alone.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

TEST(HeroDamage, EmptyHitSoundListsPlayNothingAndTheHitStillLands) {
  // Armour 0 goes through the "health" list and armour 4 through the "block" list, so both are met
  // empty.
  for (int armour : {0, 4}) {
    HeroRig rig;
    rig.Build();
    rig.hero->getDamageBlock.clear();
    rig.hero->getDamageHealth.clear();
    rig.hero->allArmor = armour;
    rig.hero->TakeDamage(6);
    // Bare, 20 - 6 leaves 14. With armour 4, only 2 get through and 18 remain.
    EXPECT_EQ(rig.hero->curLife, armour == 0 ? 14 : 18) << armour;
    EXPECT_TRUE(rig.mixer().voices().empty());
  }
}

TEST(HeroDamage, TheHitSoundIsDrawnFromItsList) {
  HeroRig rig;
  rig.Build();
  rig.hero->getDamageHealth = {MakeClip("ouch0", 0.1f), MakeClip("ouch1", 0.1f), MakeClip("ouch2", 0.1f)};
  // Fixes the next draw to 2, the last entry, which shows that the whole list can be reached.
  Random::ScriptInts({2});
  rig.hero->TakeDamage(1);
  EXPECT_EQ(rig.mixer().StartCount("ouch2"), 1);
  EXPECT_EQ(rig.mixer().StartCount("ouch0") + rig.mixer().StartCount("ouch1"), 0);
}

TEST(HeroDamage, BarsFollowTheHitFrontFastBackLater) {
  HeroRig rig;
  rig.Build();
  rig.hero->TakeDamage(5);
  EXPECT_FLOAT_EQ(rig.LifeBar(), 1.0f);  // the tween runs from the next tween step
  // Life is 15 of 20, so both bars head for 0.75. The front one is there after 0.1 s, before the
  // back one has moved; the back one arrives by 0.45 s.
  rig.Seconds(0.1);
  EXPECT_FLOAT_EQ(rig.LifeBar(), 0.75f);
  EXPECT_FLOAT_EQ(rig.BackBar(), 1.0f);
  rig.Seconds(0.15);  // 0.25 s: the back bar has started, not finished
  EXPECT_GT(rig.BackBar(), 0.75f);
  EXPECT_LT(rig.BackBar(), 1.0f);
  rig.Seconds(0.2);
  EXPECT_FLOAT_EQ(rig.BackBar(), 0.75f);
}

TEST(HeroDamage, ALethalHitEmptiesTheLabelAndEndsTheRaidOnce0Point4SecondsLater) {
  HeroRig rig;
  rig.Build();
  StoredKeys::Set(StoredKeys::Continue, 1);
  // More than the 20 life there is: life stops at 0 instead of -3, and the label turns empty
  // rather than showing "0/20".
  rig.hero->TakeDamage(23);
  EXPECT_EQ(rig.hero->curLife, 0);
  EXPECT_EQ(rig.LifeText(), "");
  EXPECT_FALSE(rig.hero->raidEnded);
  // The checks at 0.35 s and 0.45 s enclose the 0.4 s delay. Until it is over, the run still
  // counts as one to continue.
  rig.Seconds(0.35);
  EXPECT_EQ(rig.RaidEndLines(), 0);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Continue), 1);
  rig.Seconds(0.1);
  EXPECT_EQ(rig.RaidEndLines(), 1);
  EXPECT_TRUE(rig.hero->raidEnded);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Continue), 0);
  EXPECT_FLOAT_EQ(rig.BackBar(), 0.0f);
}

TEST(HeroDamage, OverlappingLethalHitsEndTheRaidOnce) {
  HeroRig rig;
  rig.Build();
  rig.hero->TakeDamage(30);
  // Only a few frames pass, so the second hit lands while the first is still waiting out its 0.4
  // s. Both waits run to their end, yet the raid may end once.
  rig.Frames(3);
  rig.hero->TakeDamage(30);
  rig.Seconds(1);
  EXPECT_EQ(rig.RaidEndLines(), 1);
}

TEST(HeroDamage, ALethalHitDuringTheDefeatNeitherLogsNorStoresAgain) {
  HeroRig rig;
  rig.Build();
  rig.hero->TakeDamage(30);
  rig.Seconds(0.5);
  ASSERT_EQ(rig.RaidEndLines(), 1);
  StoredKeys::Set(StoredKeys::Continue, 5);  // something to see a second store by
  rig.hero->TakeDamage(30);
  rig.Seconds(0.5);
  EXPECT_EQ(rig.RaidEndLines(), 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Continue), 5);
}

TEST(HeroDamage, AHitThatLeavesLifeAboveZeroNeverEndsTheRaid) {
  HeroRig rig;
  rig.Build();
  // The largest hit that does not kill: 1 life remains, and a full second is well past the delay
  // of a lethal hit.
  rig.hero->TakeDamage(19);
  rig.Seconds(1);
  EXPECT_EQ(rig.hero->curLife, 1);
  EXPECT_EQ(rig.RaidEndLines(), 0);
  EXPECT_FALSE(rig.hero->raidEnded);
}

TEST(HeroDamage, TheRoutineCanBeStartedByTheCallerAndAppliesAtOnce) {
  HeroRig rig;
  rig.Build();
  rig.hero->StartRoutine(rig.hero->TakeDamageRoutine(2));  // the poison tick's way in
  // No frame has passed since the start, so the routine must run its first part inside
  // StartRoutine for the life to be 18 already.
  EXPECT_EQ(rig.hero->curLife, 18);
}

}  // namespace
