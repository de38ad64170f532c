/*
 * Replaces and trims UTF-8 text without changing any other bytes. TrimWhitespace decodes forward
 * from the front and, through TrailingSpaceLength, backward from the end, with DecodeAt and
 * IsUnicodeSpace deciding what counts as space.
 */
#include "engine/l10n/TextUtil.h"

#include <cstdint>
#include <optional>

namespace engine {
namespace {

// Zero-width characters such as 0x200B and 0xFEFF are not in the list and so are kept.
bool IsUnicodeSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

struct DecodedChar {
  char32_t code;
  size_t length;
};

// Decodes the UTF-8 character that starts at `pos`; nothing when the bytes there are not one.
std::optional<DecodedChar> DecodeAt(std::string_view text, size_t pos) {
  // char may be signed; without the cast, bytes from 0x80 up could be negative and pass the
  // one-byte test. `pos` must lie inside the text.
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  if (lead < 0x80) return DecodedChar{lead, 1};
  size_t length = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a character.
    return std::nullopt;
  }
  if (pos + length > text.size()) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E3 80 80 starts as 0x3, becomes 0xC0 and ends as
    // 0x3000, the ideographic space.
    code = (code << 6) | (next & 0x3F);
  }
  return DecodedChar{code, length};
}

// Length of the UTF-8 space character that ends just before `end`, or 0.
size_t TrailingSpaceLength(std::string_view text, size_t end) {
  // Steps back until a character fills exactly the bytes up to `end`. For "a" followed by C2 A0,
  // length 1 sees the continuation byte A0 and fails; length 2 decodes 0xA0, so the result is 2.
  for (size_t length = 1; length <= 4 && length <= end; ++length) {
    const auto decoded = DecodeAt(text, end - length);
    if (decoded && decoded->length == length) return IsUnicodeSpace(decoded->code) ? length : 0;
  }
  return 0;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // find would match an empty `from` at every position without advancing, and the loop would never
  // end.
  if (from.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  size_t start = 0;
  for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
    result.append(text.substr(start, found - start));
    result.append(to);
    // Continues after the match: replacing "aa" by "b" in "aaa" gives "ba".
    start = found + from.size();
  }
  result.append(text.substr(start));
  return result;
}

// The result is a view into the caller's buffer and is valid only as long as that is. Text made up
// of spaces gives an empty view.
std::string_view TrimWhitespace(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    const auto decoded = DecodeAt(text, begin);
    if (!decoded || !IsUnicodeSpace(decoded->code)) break;
    begin += decoded->length;
  }
  size_t end = text.size();
  while (end > begin) {
    const size_t length = TrailingSpaceLength(text, end);
    if (length == 0 || end - length < begin) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

}  // namespace engine
