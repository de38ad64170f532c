#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleEffect.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

struct ParticleEffectTest : ::testing::Test {
  TestWorld test;
  SceneObject& heal = NewObject("particlesHeal");
  ParticleEffect& effect = heal.AddComponent<ParticleEffect>();

  void SetUp() override {
    heal.SetActive(false);
    effect.duration = 1;
    effect.startLifetime = 0.5f;
    effect.emissionRate = 10;
  }
};

TEST_F(ParticleEffectTest, AShownEffectPlaysAndHidesItsObjectWhenItsLastParticleDies) {
  heal.SetActive(true);
  EXPECT_TRUE(effect.isPlaying());
  test.Frames(60);
  EXPECT_TRUE(effect.isPlaying());  // emission over, particles still alive
  EXPECT_FALSE(effect.isEmitting());
  EXPECT_TRUE(heal.activeSelf());
  test.Frames(29);
  EXPECT_TRUE(heal.activeSelf());
  test.Frame();
  EXPECT_FALSE(heal.activeSelf());
  EXPECT_FALSE(effect.isPlaying());

  heal.SetActive(true);  // shown again: plays again
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_FLOAT_EQ(effect.time(), 0);
}

TEST_F(ParticleEffectTest, StopEndsTheEmissionAndTheEffectEndsWithItsParticles) {
  heal.SetActive(true);
  test.Frames(12);
  effect.Stop();
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_GT(effect.ParticleCount(), 0);
  test.Frames(29);
  EXPECT_TRUE(heal.activeSelf());
  test.Frame();
  EXPECT_FALSE(heal.activeSelf());
}

TEST_F(ParticleEffectTest, StopAndClearEndsAtTheNextStep) {
  heal.SetActive(true);
  test.Frames(5);
  effect.Stop(true);
  EXPECT_EQ(effect.ParticleCount(), 0);
  test.Frame();
  EXPECT_FALSE(heal.activeSelf());
}

TEST_F(ParticleEffectTest, ALoopingEffectRunsUntilStopped) {
  effect.loop = true;
  heal.SetActive(true);
  test.Seconds(5);
  EXPECT_TRUE(heal.activeSelf());
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(effect.ParticleCount(), 5);
  effect.Stop();
  test.Seconds(0.5);
  EXPECT_FALSE(heal.activeSelf());
}

TEST_F(ParticleEffectTest, AnEffectThatDoesNotHideStaysShown) {
  effect.hideWhenDone = false;
  heal.SetActive(true);
  test.Seconds(2);
  EXPECT_TRUE(heal.activeSelf());
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  EXPECT_TRUE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, PlayOnAHiddenEffectDoesNothing) {
  effect.Play();
  EXPECT_FALSE(effect.isPlaying());
  effect.playOnEnable = false;
  heal.SetActive(true);
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  EXPECT_TRUE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, ParticlesFollowFromTheSeedAndLeaveTheGamesRandomNumbersAlone) {
  effect.burst = 3;
  heal.transform().localPosition = {4, 2, 0};
  heal.SetActive(true);
  Random::InitState(7);
  test.Frames(20);
  std::vector<Particle> first;
  effect.ForEachParticle([&](const Particle& p) { first.push_back(p); });
  const int drawn = Random::Range(0, 1000000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), drawn);

  ASSERT_EQ(first.size(), 3u + 4u);  // the burst and the last 0.5 s of emission
  for (const auto& p : first) {
    EXPECT_LT((p.position - Vector2{4, 2}).Length(), 1.25f * 0.34f + 1e-3f);
    EXPECT_GT(p.size, effect.endSize - 1e-6f);
  }
  std::vector<Particle> again;
  effect.ForEachParticle([&](const Particle& p) { again.push_back(p); });
  ASSERT_EQ(again.size(), first.size());
  EXPECT_EQ(again[0].position, first[0].position);
}

}  // namespace
