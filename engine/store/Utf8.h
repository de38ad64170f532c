#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Strict UTF-8 (no overlong forms, no encoded surrogates, nothing above U+10FFFF).
class Utf8 {
 public:
  // Decodes the code point at `position` and moves past it. On an invalid sequence returns nothing and moves
  // past its longest valid-looking start (at least one byte), the way a U+FFFD replacement counts it.
  static std::optional<char32_t> Decode(std::string_view text, size_t& position);
  static void Append(std::string& out, char32_t codePoint);
  static bool IsValid(std::string_view text);
  // Every invalid sequence becomes U+FFFD; valid text comes back unchanged.
  static std::string Repair(std::string_view text);
};

}  // namespace engine
