#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// Reads a program's arguments one option at a time; an option's value is the argument that follows it.
class CommandLine {
 public:
  explicit CommandLine(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  // Moves to the next option; false once the arguments are used up.
  bool Next();
  std::string_view Option() const { return option_; }
  // "--help" or "-h".
  bool IsHelp() const { return option_ == "--help" || option_ == "-h"; }
  // Takes the argument after the option as its value; none when it is missing or empty.
  std::optional<std::string_view> Value();

 private:
  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  std::string_view option_;
};

// A whole number above 0 written in full ("12"; not "12x", "0" or "-3"), else none.
std::optional<int> PositiveWholeNumber(std::string_view text);

}  // namespace engine
