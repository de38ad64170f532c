/*
 * Turns floats into number text and back with std::to_chars and std::from_chars, which ignore the
 * locale; Append also does the work for Format, and Parse is the way back.
 */
#include "engine/store/FloatText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace engine {

void FloatText::Append(std::string& out, float value) {
  if (!std::isfinite(value)) throw std::invalid_argument("a saved float must be finite");
  if (value == 0.0f && std::signbit(value)) {
    out += "-0.0";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

std::string FloatText::Format(float value) {
  std::string out;
  Append(out, value);
  return out;
}

std::optional<float> FloatText::Parse(std::string_view text) {
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Below the smallest float the value is as good as zero; above the largest it cannot be kept.
    double wide = 0.0;
    // from_chars leaves `value` unchanged on a range error, so the text is read again as a double:
    // "1e-60" then narrows to 0, while "1e400" is out of range there too and gives nothing.
    const auto wideResult = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (wideResult.ec != std::errc() || wideResult.ptr != text.data() + text.size()) return std::nullopt;
    value = static_cast<float>(wide);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  }
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
