#pragma once

#include <string_view>

namespace engine::sdl {

// Reads code points one by one from UTF-8 text; a malformed sequence reads as U+FFFD and moves on one byte.
class Utf8Decoder {
 public:
  explicit Utf8Decoder(std::string_view text) : text_(text) {}
  bool done() const { return position_ >= text_.size(); }
  char32_t Next();
  size_t position() const { return position_; }

  static constexpr char32_t kReplacement = 0xFFFD;

 private:
  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace engine::sdl
