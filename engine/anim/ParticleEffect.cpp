/*
 * Simulates particles without storing any: the running state is a clock and a few flags, and
 * ForEachAlive works out from them which particles live now. Play resets the clock, Step advances
 * it and ends the effect, and Stop caps the emission at the current time. Counting and drawing
 * share that one walk, so they agree. The effect is registered with the animation system from
 * OnEnable to OnDisable.
 */
#include "engine/anim/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

// A well-mixed number in 0..1 from the effect's seed and a particle's index (one round of SplitMix64).
float Hash01(uint32_t seed, uint64_t index, uint64_t salt) {
  uint64_t z =
      (static_cast<uint64_t>(seed) << 32) ^ (index * 0x9E3779B97F4A7C15ull) ^ (salt * 0xD1B54A32D192ED03ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

// Copies the settings only; the clock and flags keep their defaults, so a copy of a running effect
// is not running. A new setting must be added to this list.
ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : Behaviour(other),
      duration(other.duration),
      loop(other.loop),
      playOnEnable(other.playOnEnable),
      hideWhenDone(other.hideWhenDone),
      emissionRate(other.emissionRate),
      burst(other.burst),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      direction(other.direction),
      spread(other.spread),
      gravity(other.gravity),
      startSize(other.startSize),
      endSize(other.endSize),
      startColor(other.startColor),
      endColor(other.endColor),
      sprite(other.sprite),
      sortingOrder(other.sortingOrder),
      seed(other.seed) {}

void ParticleEffect::Play() {
  if (!isActiveAndEnabled()) return;
  running_ = true;
  playing_ = true;
  cleared_ = false;
  time_ = 0;
  stoppedAt_ = -1;
}

void ParticleEffect::Stop(bool clear) {
  if (!running_) return;
  playing_ = false;
  // The first stop time stands, so a later Stop(true) clears the particles without prolonging the
  // emission.
  if (stoppedAt_ < 0) stoppedAt_ = time_;
  if (clear) cleared_ = true;
}

float ParticleEffect::EmissionEnd() const {
  float end = loop ? std::numeric_limits<float>::infinity() : std::max(duration, 0.0f);
  if (stoppedAt_ >= 0) end = std::min(end, stoppedAt_);
  return end;
}

bool ParticleEffect::isEmitting() const {
  return running_ && time_ < EmissionEnd() - kTolerance;
}

bool ParticleEffect::Ended() const {
  if (cleared_) return true;
  const float end = EmissionEnd();
  // With duration 1 and startLifetime 0.5 this turns true at 1.5; a loop has an infinite end until
  // Stop sets one.
  return std::isfinite(end) && time_ >= end + std::max(startLifetime, 0.0f) - kTolerance;
}

void ParticleEffect::Step(float deltaTime) {
  if (!running_) return;
  time_ += deltaTime;
  if (!Ended()) return;
  running_ = false;
  playing_ = false;
  if (hideWhenDone) gameObject().SetActive(false);
}

template <typename Fn>
void ParticleEffect::ForEachAlive(Fn&& fn) const {
  if (!running_ || cleared_) return;
  const float lifetime = std::max(startLifetime, 0.0f);
  const float emitted = std::min(time_, EmissionEnd());
  if (time_ < lifetime) {
    for (int i = 0; i < burst; ++i) fn(static_cast<uint64_t>(i), time_);
  }
  if (emissionRate <= 0) return;
  // Particle k is born at k / emissionRate, so long dead ones can be skipped outright. At rate 20,
  // lifetime 0.5 and time 1 the walk covers k = 10 to 19; k = 10 is exactly 0.5 old and is
  // dropped, leaving 9.
  const double first = std::max(0.0, std::ceil(static_cast<double>(time_ - lifetime) * emissionRate));
  for (double k = first; k / emissionRate < emitted; ++k) {
    const float age = time_ - static_cast<float>(k / emissionRate);
    // Stream indices follow the burst's, so the two never share an index, and a particle keeps its
    // random numbers from frame to frame.
    if (age < lifetime) fn(static_cast<uint64_t>(burst) + static_cast<uint64_t>(k), age);
  }
}

int ParticleEffect::ParticleCount() const {
  int count = 0;
  ForEachAlive([&](uint64_t, float) { ++count; });
  return count;
}

void ParticleEffect::ForEachParticle(const std::function<void(const Particle&)>& visit) const {
  // Taken from where the object is now, so live particles move along with it.
  const Vector2 origin = transform().position().xy();
  const float middle = std::atan2(direction.y, direction.x);
  const float cone = spread * std::numbers::pi_v<float> / 180.0f;
  const float lifetime = std::max(startLifetime, 1e-6f);
  ForEachAlive([&](uint64_t index, float age) {
    const float angle = middle + (Hash01(seed, index, 1) - 0.5f) * cone;
    const float speed = startSpeed * (0.75f + 0.5f * Hash01(seed, index, 2));
    const Vector2 velocity{std::cos(angle) * speed, std::sin(angle) * speed};
    const float share = Clamp01(age / lifetime);
    Particle particle;
    particle.position = origin + velocity * age + gravity * (0.5f * age * age);
    particle.size = startSize + (endSize - startSize) * share;
    particle.color = LerpUnclamped(startColor, endColor, share);
    visit(particle);
  });
}

void ParticleEffect::OnEnable() {
  AnimationSystem::Of(World::Current()).particles().Add(this);
  if (playOnEnable) Play();
}

// Disabling drops a running effect for good: enabling it again starts afresh or, without
// playOnEnable, waits for Play.
void ParticleEffect::OnDisable() {
  AnimationSystem::Of(World::Current()).particles().Remove(this);
  running_ = false;
  playing_ = false;
}

}  // namespace engine
