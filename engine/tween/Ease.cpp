/*
 * Maps linear progress to eased progress: Evaluate pins both ends and Raw picks the curve between
 * them. Most families spell out only their In curve; Out is the same curve turned around as 1 -
 * in(1 - t), and InOut joins half-size copies of the two. Bounce is the reverse, with Out spelled
 * out and In derived from it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Sets the dip of InBack, which stays below 0 until t passes kBack / (kBack + 1), about 0.63.
constexpr float kBack = 1.70158f;
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. As n equals d * d, the first reaches 1 at t = 1 / d; the
// next dips to 0.75 at 1.5 / d and is back at 1 at 2 / d.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// With InQuad, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) {
  return t * t;
}
float InCubic(float t) {
  return t * t * t;
}
float InQuart(float t) {
  return t * t * t * t;
}
float InSine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
  // The power alone gives 2^-10, about 0.001, at t = 0, so the start is set to 0 explicitly.
  return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InBack(float t) {
  return (kBack + 1) * t * t * t - kBack * t * t;
}
float InBounce(float t) {
  return 1 - OutBounce(1 - t);
}

float Raw(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return 1 - InQuad(1 - t);
    case Ease::InOutQuad:
      return InOut(t, InQuad);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return 1 - InCubic(1 - t);
    case Ease::InOutCubic:
      return InOut(t, InCubic);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return 1 - InQuart(1 - t);
    case Ease::InOutQuart:
      return InOut(t, InQuart);
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return 1 - InSine(1 - t);
    case Ease::InOutSine:
      return InOut(t, InSine);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return 1 - InExpo(1 - t);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(1 - t);
    case Ease::InOutBack:
      return InOut(t, InBack);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce);
  }
  // Reached only by a value that is no enumerator, which then runs linearly.
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return Raw(ease, t);
}

}  // namespace engine
