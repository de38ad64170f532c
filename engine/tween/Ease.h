#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween has unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps linear progress t in 0..1 to eased progress; every ease maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
