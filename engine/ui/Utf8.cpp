#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Bytes of a well-formed sequence at `offset`, or 0 when the bytes there do not form one.
size_t SequenceBytes(std::string_view text, size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  size_t length;
  char32_t lowest;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    lowest = 0x10000;
  } else {
    return 0;
  }
  if (offset + length > text.size()) return 0;
  char32_t value = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    if (!IsContinuation(byte)) return 0;
    value = (value << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

size_t Utf8CharBytes(std::string_view text, size_t offset) {
  if (offset >= text.size()) return 0;
  const size_t length = SequenceBytes(text, offset);
  return length == 0 ? 1 : length;
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); offset += Utf8CharBytes(text, offset)) ++count;
  return count;
}

std::string_view Utf8Prefix(std::string_view text, size_t count) {
  size_t offset = 0;
  for (size_t i = 0; i < count && offset < text.size(); ++i) offset += Utf8CharBytes(text, offset);
  return text.substr(0, offset);
}

std::string_view Utf8Skip(std::string_view text, size_t count) {
  return text.substr(Utf8Prefix(text, count).size());
}

char32_t Utf8Decode(std::string_view text, size_t offset) {
  if (offset >= text.size()) return 0;
  const size_t length = SequenceBytes(text, offset);
  if (length == 0) return 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (length == 1) return lead;
  char32_t value = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i)
    value = (value << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
  return value;
}

std::string Utf8Encode(char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace engine::ui
