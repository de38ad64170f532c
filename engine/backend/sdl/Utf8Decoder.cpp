/*
 * Decodes UTF-8 by its lead byte, which gives the sequence length, the first value bits and the
 * smallest value that length may carry. Callers check done() before each Next(), because Next()
 * reads the lead byte without testing for the end.
 */
#include "engine/backend/sdl/Utf8Decoder.h"

namespace engine::sdl {

char32_t Utf8Decoder::Next() {
  const auto byte = [this](size_t at) { return static_cast<unsigned char>(text_[at]); };
  const unsigned char lead = byte(position_);
  int length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++position_;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    ++position_;
    return kReplacement;
  }
  if (position_ + length > text_.size()) {
    ++position_;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(position_ + i);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read next as a
      // possible lead of its own.
      ++position_;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC gives 2, then 130, then 8364, which is
    // U+20AC.
    value = (value << 6) | (next & 0x3F);
  }
  // Rejects overlong forms (C0 80 yields 0, below 0x80), values past the Unicode range and UTF-16
  // surrogates.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++position_;
    return kReplacement;
  }
  position_ += length;
  return value;
}

}  // namespace engine::sdl
