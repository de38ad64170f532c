/*
 * Reads, measures, prints and compares a value that holds nothing, a float or a 2D vector. kind_
 * decides which field counts, and the typed reads throw on the wrong kind instead of converting.
 */
#include "engine/input/InputValue.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/input/InputSettings.h"

namespace engine {

float InputValue::AsFloat() const {
  if (kind_ == InputValueKind::Vector2) throw std::logic_error("input value is a Vector2, read as a float");
  return kind_ == InputValueKind::Float ? scalar_ : 0.0f;
}

Vector2 InputValue::AsVector2() const {
  if (kind_ == InputValueKind::Float) throw std::logic_error("input value is a float, read as a Vector2");
  return kind_ == InputValueKind::Vector2 ? vector_ : Vector2{};
}

bool InputValue::AsBool() const {
  // Magnitude drops the sign, so an axis at -1 reads the same as one at 1, and a vector counts by
  // its length.
  return Magnitude() >= InputSettings::defaultPressPoint;
}

float InputValue::Magnitude() const {
  switch (kind_) {
    case InputValueKind::None:
      return 0.0f;
    case InputValueKind::Float:
      return std::fabs(scalar_);
    case InputValueKind::Vector2:
      return vector_.Length();
  }
  return 0.0f;
}

std::string InputValue::ToString() const {
  std::ostringstream out;
  switch (kind_) {
    case InputValueKind::None:
      out << "none";
      break;
    case InputValueKind::Float:
      out << scalar_;
      break;
    case InputValueKind::Vector2:
      out << "(" << vector_.x << ", " << vector_.y << ")";
      break;
  }
  return out.str();
}

bool InputValue::operator==(const InputValue& other) const {
  // Kinds must agree first: an empty value differs from a float 0, although both have magnitude 0.
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case InputValueKind::None:
      return true;
    case InputValueKind::Float:
      return scalar_ == other.scalar_;
    case InputValueKind::Vector2:
      return vector_ == other.vector_;
  }
  return false;
}

}  // namespace engine
