/*
 * Walks the arguments with one shared index: Next takes an option, and Value takes the argument
 * after it.
 */
#include "engine/platform/CommandLine.h"

#include <charconv>
#include <system_error>

namespace engine {

bool CommandLine::Next() {
  if (next_ >= arguments_.size()) return false;
  option_ = arguments_[next_++];
  return true;
}

std::optional<std::string_view> CommandLine::Value() {
  // An empty argument is not consumed, so the following Next returns it as an option.
  if (next_ >= arguments_.size() || arguments_[next_].empty()) return std::nullopt;
  return arguments_[next_++];
}

std::optional<int> PositiveWholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first non-digit, so "12x" leaves `end` short of the text's end; a
  // number too large for int sets `error`.
  if (error != std::errc() || end != text.data() + text.size() || number <= 0) return std::nullopt;
  return number;
}

}  // namespace engine
