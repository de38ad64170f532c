#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class InputValueKind { None, Float, Vector2 };

// The value a control or an action carries: nothing, a float (buttons read 0 or 1, triggers 0..1) or a 2D
// vector (sticks, positions, scroll). A bool is read from either kind as "actuated at least to the press
// point".
class InputValue {
 public:
  constexpr InputValue() = default;
  static constexpr InputValue OfFloat(float value) { return InputValue(InputValueKind::Float, value, {}); }
  static constexpr InputValue OfBool(bool value) { return OfFloat(value ? 1.0f : 0.0f); }
  static constexpr InputValue OfVector2(Vector2 value) {
    return InputValue(InputValueKind::Vector2, 0, value);
  }

  InputValueKind kind() const { return kind_; }
  // Reading a float from a vector or a vector from a float throws std::logic_error; nothing reads as zero.
  float AsFloat() const;
  Vector2 AsVector2() const;
  bool AsBool() const;
  template <typename T>
  T As() const;

  // 0 for nothing, |x| for a float, the length for a vector.
  float Magnitude() const;
  bool IsDefault() const { return Magnitude() == 0.0f; }
  std::string ToString() const;

  bool operator==(const InputValue& other) const;

 private:
  constexpr InputValue(InputValueKind kind, float scalar, Vector2 vector)
      : kind_(kind), scalar_(scalar), vector_(vector) {}

  InputValueKind kind_ = InputValueKind::None;
  float scalar_ = 0;
  Vector2 vector_;
};

template <>
inline float InputValue::As<float>() const {
  return AsFloat();
}
template <>
inline Vector2 InputValue::As<Vector2>() const {
  return AsVector2();
}
template <>
inline bool InputValue::As<bool>() const {
  return AsBool();
}

}  // namespace engine
