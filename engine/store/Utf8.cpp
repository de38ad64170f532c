/*
 * Converts between UTF-8 bytes and code points. Decode alone judges validity: IsValid stops at its
 * first failure, while Repair copies the bytes it accepts and writes U+FFFD for each failure.
 * Their loops end because Decode moves forward by at least one byte even when it fails.
 */
#include "engine/store/Utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

// The position must lie inside the text, because the lead byte is read without a bounds check.
std::optional<char32_t> Utf8::Decode(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  size_t length = 0;
  char32_t codePoint = 0;
  // The second byte's range also rules out overlong forms, surrogates and values above U+10FFFF.
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    // E0 80..9F would be overlong and ED A0..BF would encode surrogates, so these two leads narrow
    // the second byte.
    if (lead == 0xE0) secondMin = 0xA0;
    if (lead == 0xED) secondMax = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) secondMin = 0x90;
    if (lead == 0xF4) secondMax = 0x8F;
  } else {
    // Stray continuation bytes land here, as do C0 and C1, which could only start overlong forms,
    // and F5 upwards, which lie beyond U+10FFFF.
    ++position;
    return std::nullopt;
  }
  for (size_t i = 1; i < length; ++i) {
    const size_t at = position + i;
    if (at >= text.size()) {
      position = at;
      return std::nullopt;
    }
    const auto byte = static_cast<unsigned char>(text[at]);
    const bool inRange = i == 1 ? (byte >= secondMin && byte <= secondMax) : IsContinuation(byte);
    if (!inRange) {
      // The offending byte is left unread, as it may start a valid character: E2 82 41 stops at
      // 41, so Repair yields U+FFFD and then 'A'.
      position = at;
      return std::nullopt;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  position += length;
  return codePoint;
}

// The caller must pass no surrogate and nothing above U+10FFFF, as the value is not checked.
void Utf8::Append(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

bool Utf8::IsValid(std::string_view text) {
  size_t position = 0;
  while (position < text.size()) {
    if (!Decode(text, position)) return false;
  }
  return true;
}

std::string Utf8::Repair(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t position = 0;
  while (position < text.size()) {
    const size_t start = position;
    if (Decode(text, position)) {
      out.append(text.substr(start, position - start));
    } else {
      Append(out, U'\uFFFD');
    }
  }
  return out;
}

}  // namespace engine
