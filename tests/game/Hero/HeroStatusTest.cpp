/*
 * Runs a hero in a simulated battle screen through heals, debuffs, armour changes and animations,
 * and checks what the player would see and hear. The fixture builds a fresh rig for each of its
 * tests; a test then calls the hero, moves time on through the rig and reads counters, labels,
 * particles and sounds. Delayed effects are pinned by two checks, one shortly before and one
 * shortly after the moment they land, so the order of waits and checks matters.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "HeroTestSupport.h"

using namespace hero_test;

namespace {

struct HeroStatus : ::testing::Test {
  HeroRig rig;
  Hero* hero = nullptr;
  void SetUp() override {
    rig.Build();
    hero = rig.hero;
  }
  // Reaches the bar as the parent of the poison icon, so it depends on the rig placing that icon
  // directly under the status bar.
  Vector3 BarScale() const { return hero->statusPoison->transform().parent()->localScale; }
  // The largest swing of an object's scale away from 1 over the next `seconds`.
  float LargestSwing(SceneObject& object, double seconds) {
    float largest = 0;
    // Sampling advances the world, so the time spent here counts towards later waits. The frame
    // count is cut to a whole number: 0.08 seconds gives 4.8, hence 4 frames. The x axis alone is
    // measured, after each frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      rig.Frames(1);
      largest = std::max(largest, std::abs(object.transform().localScale.x - 1));
    }
    return largest;
  }
};

TEST(HeroPunch, TheHerosOwnUiPunchIsPoint35ForPoint2SecondsVibrato2Elasticity1) {
  EXPECT_FLOAT_EQ(Hero::kPunchStrength, 0.35f);
  EXPECT_FLOAT_EQ(Hero::kPunchSeconds, 0.2f);
  EXPECT_EQ(Hero::kPunchVibrato, 2);
  EXPECT_FLOAT_EQ(Hero::kPunchElasticity, 1.0f);
  EXPECT_FLOAT_EQ(Hero::kFrontBarSeconds, 0.05f);
  EXPECT_FLOAT_EQ(Hero::kBackBarDelay, 0.2f);
  EXPECT_FLOAT_EQ(Hero::kBackBarSeconds, 0.2f);
}

TEST_F(HeroStatus, AHealIsCappedAtTheMaximumAndLandsAfterTheCastOffset) {
  struct Case {
    int lifeBefore, heal, lifeAfter;
  };
  // The limit is the rig's default warriorLife of 20, so 18 + 4 stops at 20 instead of reaching
  // 22. The cases share one hero, which is why each sets its own life and clears the recorded
  // sounds.
  for (Case c : {Case{10, 4, 14}, Case{18, 4, 20}, Case{20, 4, 20}, Case{1, 80000, 20}, Case{7, 0, 7}}) {
    hero->curLife = c.lifeBefore;
    rig.mixer().ClearEvents();
    hero->Heal(c.heal);
    EXPECT_TRUE(rig.Shown(hero->particlesHeal));
    // The waits of 0.45 and then 0.1 seconds bracket the landing: life must change between 0.45
    // and 0.55 seconds after the call.
    rig.Seconds(0.45);
    EXPECT_EQ(hero->curLife, c.lifeBefore) << c.heal;
    rig.Seconds(0.1);
    EXPECT_EQ(hero->curLife, c.lifeAfter) << c.lifeBefore << "+" << c.heal;
    EXPECT_EQ(rig.LifeText(), std::to_string(c.lifeAfter) + "/20");
    // One start of each sound is expected even when the heal adds nothing, as with 20 + 4 or 7 +
    // 0.
    EXPECT_EQ(rig.mixer().StartCount("getHealth"), 1);
    EXPECT_EQ(rig.mixer().StartCount("getHealthPunch"), 1);
    rig.Seconds(1.5);  // the cast animation ends, the back bar has followed
    EXPECT_FLOAT_EQ(rig.BackBar(), c.lifeAfter / 20.0f);
  }
}

TEST_F(HeroStatus, AHealAtFullLifeStillPunchesTheLifeIcon) {
  hero->Heal(4);
  rig.Seconds(0.4);
  EXPECT_FLOAT_EQ(LargestSwing(*hero->lifeImg, 0.08), 0.0f);  // not before the cast offset
  // About 0.47 seconds have passed by now. The 18 frames sampled here cover the landing and the
  // whole 0.2 second punch, so the scale has settled back to 1 for the checks below.
  const float swing = LargestSwing(*hero->lifeImg, 0.3);
  EXPECT_GT(swing, 0.2f);
  EXPECT_LE(swing, Hero::kPunchStrength);
  EXPECT_FLOAT_EQ(hero->lifeImg->transform().localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(hero->lifeImg->transform().localScale.z, 1.0f);
  EXPECT_EQ(hero->curLife, 20);
}

TEST_F(HeroStatus, CleanDebuffsKeepsShieldAndSpikesAndTheBarFollowsOnly1Point4SecondsLater) {
  hero->countPoison = hero->countCold = hero->countCurse = hero->countFire = hero->countLight =
      hero->countWeak = 2;
  hero->countShield = 1;
  hero->countSpikes = 3;
  // Writing the counters directly leaves icons and labels behind, so they are refreshed here to
  // give the bar an old state that the cleaning can lag behind.
  hero->RefreshStatuses();
  hero->CleanDebuffs();
  EXPECT_TRUE(rig.Shown(hero->particlesClean));
  // The counters fall at once, while the icons and labels keep their old values until some moment
  // between 1.35 and 1.45 seconds.
  for (int counter : {hero->countPoison, hero->countCold, hero->countCurse, hero->countFire, hero->countLight,
                      hero->countWeak}) {
    EXPECT_EQ(counter, 0);
  }
  EXPECT_EQ(hero->countShield, 1);
  EXPECT_EQ(hero->countSpikes, 3);
  rig.Seconds(1.35);
  EXPECT_TRUE(hero->statusPoison->gameObject().activeSelf());
  EXPECT_EQ(hero->statusPoisonTxt->text, "2");
  rig.Seconds(0.1);
  EXPECT_FALSE(hero->statusPoison->gameObject().activeSelf());
  EXPECT_FALSE(hero->statusWeakObject->activeSelf());
  EXPECT_TRUE(hero->statusShield->gameObject().activeSelf());
  EXPECT_EQ(hero->statusPoisonTxt->text, "0");
}

TEST_F(HeroStatus, RefreshStatusesShowsEachCounterAboveZeroAndScalesTheBar) {
  EXPECT_EQ(BarScale().x, 0.0f);  // nothing shown after the set-up
  hero->AddCurse(3);
  EXPECT_EQ(hero->statusCurseTxt->text, "3");
  EXPECT_TRUE(hero->statusCurse->gameObject().activeSelf());
  EXPECT_TRUE(hero->statusCurseObject->activeSelf());
  EXPECT_FALSE(hero->statusPoison->gameObject().activeSelf());
  // A shown bar is scaled in the plane alone: x and y become 1 while z is 0.
  const Vector3 scale = BarScale();
  EXPECT_EQ(scale.x, 1.0f);
  EXPECT_EQ(scale.y, 1.0f);
  EXPECT_EQ(scale.z, 0.0f);
  hero->AddCurse(-3);  // no bound: a negative amount lowers the counter
  EXPECT_EQ(hero->countCurse, 0);
  EXPECT_EQ(BarScale().x, 0.0f);
}

TEST_F(HeroStatus, EachAdderRaisesItsCounterAndShowsItsParticles) {
  struct Case {
    std::function<void(Hero&, int)> add;
    std::function<int(const Hero&)> counter;
    std::function<Ref<SceneObject>(const Hero&)> particles;  // empty: no particles
  };
  const Case cases[] = {
      {[](Hero& h, int n) { h.AddPoison(n); }, [](const Hero& h) { return h.countPoison; },
       [](const Hero& h) { return h.particlesPoison; }},
      {[](Hero& h, int n) { h.AddCold(n); }, [](const Hero& h) { return h.countCold; },
       [](const Hero& h) { return h.particlesStun; }},
      {[](Hero& h, int n) { h.AddCurse(n); }, [](const Hero& h) { return h.countCurse; },
       [](const Hero& h) { return h.particlesCurse; }},
      {[](Hero& h, int n) { h.AddShield(n); }, [](const Hero& h) { return h.countShield; }, nullptr},
      {[](Hero& h, int n) { h.AddFire(n); }, [](const Hero& h) { return h.countFire; },
       [](const Hero& h) { return h.particlesFire; }},
      {[](Hero& h, int n) { h.AddWeak(n); }, [](const Hero& h) { return h.countWeak; },
       [](const Hero& h) { return h.particlesWeak; }},
      {[](Hero& h, int n) { h.AddLightning(n); }, [](const Hero& h) { return h.countLight; },
       [](const Hero& h) { return h.particlesLightning; }},
  };
  for (const Case& c : cases) {
    // Two calls tell adding from overwriting: 3 and then 2 must give 5, not 2.
    c.add(*hero, 3);
    c.add(*hero, 2);
    EXPECT_EQ(c.counter(*hero), 5);
    // The shield row passes nullptr, which leaves this function empty; calling it would throw
    // std::bad_function_call.
    if (c.particles) {
      EXPECT_TRUE(rig.Shown(c.particles(*hero)));
    }
  }
}

TEST_F(HeroStatus, SpikesAddUpButNeverShowOnTheBar) {
  hero->AddSpikes(2);
  EXPECT_EQ(hero->countSpikes, 2);
  EXPECT_TRUE(rig.Shown(hero->particlesSpikes));
  EXPECT_EQ(BarScale().x, 0.0f);
  // Hidden by hand, so that the check after the negative amount reveals whether that call switched
  // the particles on again.
  hero->particlesSpikes->SetActive(false);
  hero->AddSpikes(-2);  // the end of a won fight clears them
  EXPECT_EQ(hero->countSpikes, 0);
  EXPECT_FALSE(rig.Shown(hero->particlesSpikes));
  EXPECT_EQ(hero->allSpikesTxt->text, "");
}

TEST_F(HeroStatus, SetArmorSetsAtOnceAndHidesTheIndicator) {
  // Switched on first, so that the later check sees SetArmor switch it off.
  hero->armorObj->SetActive(true);
  hero->SetArmor(3);
  EXPECT_EQ(hero->allArmor, 3);
  EXPECT_FALSE(rig.Shown(hero->armorObj));
  EXPECT_EQ(rig.ArmorText(), "3");
}

TEST_F(HeroStatus, GainArmorLandsAfterTheCastOffset) {
  hero->armorObj2->SetActive(false);
  hero->GainArmor(5);
  EXPECT_TRUE(rig.Shown(hero->particlesArmor));
  EXPECT_EQ(hero->skeleton->AnimationName(), hero->animationCast.name);
  rig.Seconds(0.45);
  EXPECT_EQ(hero->allArmor, 0);
  rig.Seconds(0.1);
  EXPECT_EQ(hero->allArmor, 5);
  EXPECT_TRUE(rig.Shown(hero->armorObj));
  EXPECT_TRUE(rig.Shown(hero->armorObj2));
  EXPECT_EQ(rig.ArmorText(), "5");
  EXPECT_EQ(rig.mixer().StartCount("getArmor"), 1);
}

TEST_F(HeroStatus, ANegativeArmourChangeHasNoParticlesNoSoundButStillPunches) {
  hero->allArmor = 5;
  hero->armorObj->SetActive(true);
  hero->GainArmor(-5);
  EXPECT_FALSE(rig.Shown(hero->particlesArmor));
  rig.Seconds(0.45);
  // Samples from 0.45 to 0.75 seconds after the call, around the moment when 5 - 5 brings the
  // armour to 0.
  EXPECT_GT(LargestSwing(*hero->shieldImg, 0.3), 0.2f);
  EXPECT_EQ(hero->allArmor, 0);
  EXPECT_FALSE(rig.Shown(hero->armorObj));
  EXPECT_EQ(rig.ArmorText(), "0");
  EXPECT_EQ(rig.mixer().StartCount("getArmor"), 0);
}

TEST_F(HeroStatus, AnAnimationAskedForWhileAnotherPlaysIsDropped) {
  hero->StartRoutine(hero->PlayAnimationRoutine(hero->animationHit));
  hero->StartRoutine(hero->PlayAnimationRoutine(hero->animationCast));
  EXPECT_EQ(hero->skeleton->AnimationName(), hero->animationHit.name);
  // A queued cast would be playing at this point, 0.05 seconds after the hit ends. Finding the
  // looping idle animation instead shows that the second request was dropped, not postponed.
  rig.Seconds(kHitSeconds + 0.05);
  EXPECT_EQ(hero->skeleton->AnimationName(), hero->animationIdle.name);
  EXPECT_TRUE(hero->skeleton->IsLooping());
}

TEST_F(HeroStatus, ReturnToStartPositionWalksBackInHalfASecond) {
  hero->startPosHero->SetPosition({4, 1, 0});
  hero->ReturnToStartPosition();
  // Half way through the walk the hero should be near x = 2, the middle between 0 and the target
  // at 4. The further 0.3 seconds pass the end of the half second, so the final position is
  // compared exactly.
  rig.Seconds(0.25);
  EXPECT_GT(hero->transform().position().x, 1.5f);
  EXPECT_LT(hero->transform().position().x, 2.5f);  // linear
  rig.Seconds(0.3);
  EXPECT_FLOAT_EQ(hero->transform().position().x, 4.0f);
  EXPECT_FLOAT_EQ(hero->transform().position().y, 1.0f);
}

}  // namespace
