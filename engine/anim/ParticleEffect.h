#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// One particle to draw: world position, size in world units, colour.
struct Particle {
  Vector2 position;
  float size = 0;
  Color color;
};

// A particle effect on its object. It emits for `duration` seconds (again and again while `loop` is set),
// each particle living `startLifetime` seconds; the effect has ended once it has stopped emitting and its
// last particle has died. An effect object that ends hides itself (SetActive(false)) when `hideWhenDone` is
// set, so game code shows the object again to replay it.
//
// - Showing the object (or enabling the effect) plays it from the start when `playOnEnable` is set.
// - Play() restarts the effect; on an inactive object or a disabled effect it does nothing.
// - Stop() stops the emission: isPlaying turns false at once and the effect ends when its particles have
// died;
//   Stop(true) also clears them, so the effect ends at the next animation step.
// - Particles are a pure function of the effect's time and `seed`: drawing them never touches the game's
// random
//   numbers.
class ParticleEffect : public Behaviour<ParticleEffect> {
 public:
  ParticleEffect() = default;
  ParticleEffect(const ParticleEffect& other);

  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  bool hideWhenDone = true;

  float emissionRate = 20;  // particles a second while emitting
  int burst = 0;            // particles emitted at once when the effect starts
  float startLifetime = 0.5f;
  float startSpeed = 1;     // world units a second
  Vector2 direction{0, 1};  // the middle of the emission cone
  float spread = 360;       // width of the cone in degrees
  Vector2 gravity;          // world units a second squared
  float startSize = 0.2f;
  float endSize = 0.05f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  SpritePtr sprite;
  int sortingOrder = 0;
  uint32_t seed = 1;

  void Play();
  void Stop(bool clear = false);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  // Seconds since the effect last started.
  float time() const { return time_; }

  int ParticleCount() const;
  void ForEachParticle(const std::function<void(const Particle&)>& visit) const;

  // One animation step; the animation system calls it.
  void Step(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float EmissionEnd() const;
  bool Ended() const;
  template <typename Fn>
  void ForEachAlive(Fn&& fn) const;

  bool running_ = false;  // started and not yet ended
  bool playing_ = false;
  bool cleared_ = false;
  float time_ = 0;
  float stoppedAt_ = -1;  // effect time of Stop, -1 while not stopped
};

}  // namespace engine
