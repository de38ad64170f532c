#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// Text is UTF-8 throughout. Characters are counted by code point: "Привет" is 6, "你好" is 2, "🎲" is 1.
// A byte that does not start a valid sequence counts as one character of its own, so broken text is still
// cut safely and never read past its end.

// The length in bytes of the character that starts at `offset` (1 for a broken byte, 0 at the end).
size_t Utf8CharBytes(std::string_view text, size_t offset);
size_t Utf8Length(std::string_view text);
// The first `count` characters (all of the text when it is shorter).
std::string_view Utf8Prefix(std::string_view text, size_t count);
// The text after its first `count` characters (empty when it is shorter).
std::string_view Utf8Skip(std::string_view text, size_t count);
// The code point of the character at `offset`; U+FFFD for a broken sequence.
char32_t Utf8Decode(std::string_view text, size_t offset);
// A code point written as UTF-8 (U+FFFD for values outside Unicode or in the surrogate range).
std::string Utf8Encode(char32_t codePoint);

}  // namespace engine::ui
