#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Float text of the save file: the shortest decimal text that reads back to the same 32-bit value, whatever
// the process locale. Negative zero is written "-0.0", since a JSON reader takes "-0" for the integer zero.
class FloatText {
 public:
  // `value` must be finite (JSON has no NaN or infinity); throws std::invalid_argument otherwise.
  static void Append(std::string& out, float value);
  static std::string Format(float value);
  // Reads a JSON number as the nearest float; nothing when the text is no number or lies beyond the float
  // range.
  static std::optional<float> Parse(std::string_view text);
};

}  // namespace engine
