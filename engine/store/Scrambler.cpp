/*
 * Walks UTF-8 text and XORs it with a repeating secret, counting in UTF-16 units. A character up
 * to U+FFFF draws one secret unit and a higher one draws two, which keeps the cycle in step with
 * that count.
 */
#include "engine/store/Scrambler.h"

#include <stdexcept>

#include "engine/store/SaveDataError.h"
#include "engine/store/Utf8.h"

namespace engine {
namespace {

class SecretCycle {
 public:
  explicit SecretCycle(std::string_view secret) : secret_(secret) {}

  // Needs a non-empty secret, since the index is read before it wraps.
  char16_t Next() {
    const auto unit = static_cast<char16_t>(static_cast<unsigned char>(secret_[index_]));
    if (++index_ == secret_.size()) index_ = 0;
    return unit;
  }

 private:
  std::string_view secret_;
  size_t index_ = 0;
};

}  // namespace

bool Scrambler::IsUsableSecret(std::string_view secret) {
  if (secret.empty()) return false;
  for (char c : secret) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string Scrambler::Apply(std::string_view text, std::string_view secret) {
  if (!IsUsableSecret(secret))
    throw std::invalid_argument("The scrambling secret must be non-empty 7-bit text");
  std::string out;
  out.reserve(text.size());
  SecretCycle cycle(secret);
  size_t position = 0;
  while (position < text.size()) {
    const auto byte = static_cast<unsigned char>(text[position]);
    if (byte < 0x80) {
      // Both sides are below 0x80, so one byte results: 'A' (0x41) with 'Q' (0x51) gives 0x10.
      out.push_back(static_cast<char>(byte ^ cycle.Next()));
      ++position;
      continue;
    }
    const size_t start = position;
    const auto codePoint = Utf8::Decode(text, position);
    if (!codePoint) throw SaveDataError("text is not valid UTF-8 at byte " + std::to_string(start));
    if (*codePoint < 0x10000) {
      Utf8::Append(out, *codePoint ^ cycle.Next());
      continue;
    }
    // Splits into a surrogate pair, and the high half must draw first. U+1F600 is D83D DE00; with
    // 'Q' and 'u' it becomes D86C DE75, which joins to U+2B275.
    const char32_t offset = *codePoint - 0x10000;
    const char32_t high = (0xD800 + (offset >> 10)) ^ cycle.Next();
    const char32_t low = (0xDC00 + (offset & 0x3FF)) ^ cycle.Next();
    Utf8::Append(out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
  }
  return out;
}

}  // namespace engine
