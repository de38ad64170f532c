/*
 * Checks the life of a particle effect: showing its object starts it, emission runs for its
 * duration, and the object hides itself once the last particle is gone. The fixture's effect emits
 * 10 particles a second for 1 s, each living 0.5 s, and frames last 1/60 s, so the frame counts in
 * the tests follow from those numbers. The last test compares effects by seed.
 */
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
    // Hidden before the values are set, so that each test starts the effect with them by showing
    // the object.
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
  // The last particle lives 30 frames beyond the 60 of emission: after 89 frames the object is
  // still shown, and frame 90 hides it.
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
  // After Stop the effect no longer counts as playing even though particles remain, unlike an
  // emission that runs out by itself.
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
  // The particles go at once, but hiding the object is left to the next frame.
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
  // A steady 10 per second, each alive for 0.5 s, makes 5 at a time.
  EXPECT_EQ(effect.ParticleCount(), 5);
  effect.Stop();
  test.Seconds(0.5);
  EXPECT_FALSE(heal.activeSelf());
}

TEST_F(ParticleEffectTest, AnEffectThatDoesNotHideStaysShown) {
  effect.hideWhenDone = false;
  heal.SetActive(true);
  // 2 s is longer than the 1.5 s of emission and last particle, so the effect is over by itself.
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
  // The Play made while hidden is not remembered: showing the object without playOnEnable starts
  // nothing.
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  EXPECT_TRUE(effect.isPlaying());
}

TEST_F(ParticleEffectTest, ParticlesFollowFromTheSeedAndLeaveTheGamesRandomNumbersAlone) {
  // Beside it, one effect alike with the same seed and one with another seed, all started together.
  auto copyOf = [this](const char* name, uint32_t seed) -> ParticleEffect& {
    SceneObject& object = NewObject(name);
    // Inactive before the component is added, so it cannot start with default values or the wrong
    // seed.
    object.SetActive(false);
    auto& copy = object.AddComponent<ParticleEffect>();
    copy.duration = effect.duration;
    copy.startLifetime = effect.startLifetime;
    copy.emissionRate = effect.emissionRate;
    copy.seed = seed;
    return copy;
  };
  ParticleEffect& sameSeed = copyOf("sameSeed", effect.seed);
  ParticleEffect& otherSeed = copyOf("otherSeed", effect.seed + 1);
  Random::InitState(7);
  for (ParticleEffect* each : {&effect, &sameSeed, &otherSeed}) {
    each->burst = 3;
    each->transform().localPosition = {4, 2, 0};
    each->gameObject().SetActive(true);
  }
  test.Frames(20);
  // The same draw after the same InitState matches only if the effects took no number from Random
  // in between.
  const int drawn = Random::Range(0, 1000000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), drawn);

  auto particlesOf = [](const ParticleEffect& of) {
    std::vector<Particle> particles;
    of.ForEachParticle([&](const Particle& p) { particles.push_back(p); });
    return particles;
  };
  const std::vector<Particle> first = particlesOf(effect);
  // After 20 frames (0.33 s) nothing has reached its 0.5 s, so the whole burst still counts. Four
  // emissions 0.1 s apart fit in only if the first comes right at the start.
  ASSERT_EQ(first.size(), 3u + 4u);  // the burst and the last 0.5 s of emission
  for (const auto& p : first) {
    // Positions include the object's own place, so it is taken off first; 0.34 is just above the
    // 20/60 s the oldest particle has lived.
    EXPECT_LT((p.position - Vector2{4, 2}).Length(), 1.25f * 0.34f + 1e-3f);
    EXPECT_GT(p.size, effect.endSize - 1e-6f);
  }
  const std::vector<Particle> alike = particlesOf(sameSeed);
  ASSERT_EQ(alike.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(alike[i].position, first[i].position) << i;
    EXPECT_EQ(alike[i].size, first[i].size) << i;
    EXPECT_EQ(alike[i].color, first[i].color) << i;
  }
  const std::vector<Particle> other = particlesOf(otherSeed);
  // The number of particles depends on burst, rate and time, not on the seed.
  ASSERT_EQ(other.size(), first.size());
  int apart = 0;
  for (size_t i = 0; i < first.size(); ++i) apart += other[i].position == first[i].position ? 0 : 1;
  // Every particle must differ in position from its counterpart, not just some of them.
  EXPECT_EQ(apart, static_cast<int>(first.size()));
}

}  // namespace
