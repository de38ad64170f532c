/*
 * Turns a composite's path into a kind and mode, gives each part name an index, and combines the
 * part values into one axis or vector. PartIndex and Combine must agree on the order of the parts.
 */
#include "engine/input/InputComposite.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputText.h"

namespace engine {

InputComposite InputComposite::Parse(std::string_view path) {
  input_text::NameAndParameters parsed;
  try {
    parsed = input_text::ParseNameAndParameters(path);
  } catch (const std::invalid_argument& error) {
    // Rethrown with the whole path so that the message shows which composite failed.
    throw std::invalid_argument("composite \"" + std::string(path) + "\": " + error.what());
  }
  InputComposite composite;
  if (input_text::EqualsIgnoreCase(parsed.name, "2DVector") ||
      input_text::EqualsIgnoreCase(parsed.name, "Dpad")) {
    composite.kind_ = Kind::Vector2D;
  } else if (input_text::EqualsIgnoreCase(parsed.name, "1DAxis")) {
    composite.kind_ = Kind::Axis1D;
  } else {
    throw std::invalid_argument("unknown composite \"" + parsed.name + "\" (known: 2DVector, Dpad, 1DAxis)");
  }
  for (const auto& [key, value] : parsed.parameters) {
    // Only the vector kind takes a parameter; one given to 1DAxis ends in the throw below.
    if (composite.kind_ == Kind::Vector2D && input_text::EqualsIgnoreCase(key, "mode")) {
      if (value == "0" || value == "1" || value == "2") {
        // The digit becomes the enumerator's value, so Mode must keep its numbering.
        composite.mode_ = static_cast<Mode>(value[0] - '0');
        continue;
      }
      throw std::invalid_argument("composite \"" + std::string(path) + "\": mode must be 0, 1 or 2");
    }
    throw std::invalid_argument("composite \"" + std::string(path) + "\": unknown parameter \"" + key + "\"");
  }
  return composite;
}

int InputComposite::PartIndex(std::string_view partName) const {
  static constexpr std::array<std::string_view, 4> vectorParts = {"up", "down", "left", "right"};
  static constexpr std::array<std::string_view, 2> axisParts = {"negative", "positive"};
  if (kind_ == Kind::Vector2D) {
    for (size_t i = 0; i < vectorParts.size(); ++i) {
      if (input_text::EqualsIgnoreCase(partName, vectorParts[i])) return static_cast<int>(i);
    }
  } else {
    for (size_t i = 0; i < axisParts.size(); ++i) {
      if (input_text::EqualsIgnoreCase(partName, axisParts[i])) return static_cast<int>(i);
    }
  }
  return -1;
}

InputValue InputComposite::Combine(const std::array<float, kMaxParts>& parts) const {
  // Negative 0.25 and positive 1 give 0.75; both fully pressed give 0.
  if (kind_ == Kind::Axis1D) return InputValue::OfFloat(parts[1] - parts[0]);
  Vector2 v{parts[3] - parts[2], parts[0] - parts[1]};
  if (mode_ == Mode::DigitalNormalized) {
    float length = v.Length();
    // Up and right at 1 give (1, 1), scaled to about (0.71, 0.71). Opposite parts that cancel
    // leave length 0, which must not be divided by.
    if (length > 0) v = v / length;
  }
  return InputValue::OfVector2(v);
}

}  // namespace engine
