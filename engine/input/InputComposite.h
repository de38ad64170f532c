#pragma once

#include <array>
#include <string_view>

#include "engine/input/InputValue.h"

namespace engine {

// The kind of a composite binding, named in its path: "2DVector" (or its older name "Dpad") with the parts
// up, down, left and right, or "1DAxis" with negative and positive. Several parts may share a name (W and the
// up arrow both as "up"); the strongest of them counts.
class InputComposite {
 public:
  enum class Kind { Vector2D, Axis1D };
  // How a 2D vector reads its parts: as analog values, or as buttons with or without normalising the result.
  enum class Mode { Analog = 0, DigitalNormalized = 1, Digital = 2 };
  static constexpr int kMaxParts = 4;

  // "2DVector", "Dpad", "2DVector(mode=2)", "1DAxis". Throws std::invalid_argument.
  static InputComposite Parse(std::string_view path);

  Kind kind() const { return kind_; }
  // -1 for a name that is not a part of this kind.
  int PartIndex(std::string_view partName) const;
  // `parts` holds, per part index, the strongest actuation of its controls.
  InputValue Combine(const std::array<float, kMaxParts>& parts) const;
  bool ReadsPartsAsButtons() const { return kind_ == Kind::Vector2D && mode_ != Mode::Analog; }

 private:
  Kind kind_ = Kind::Vector2D;
  Mode mode_ = Mode::DigitalNormalized;
};

}  // namespace engine
