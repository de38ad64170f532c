#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input_text {

// Device paths, action names and group names are compared without regard to ASCII case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// '*' matches any run of characters (also none); every other character matches itself, ignoring case.
bool GlobMatchIgnoreCase(std::string_view pattern, std::string_view text);

std::vector<std::string_view> Split(std::string_view text, char separator);

// "Hold(duration=0.8,pressPoint=0.6)" -> name "Hold" and its parameters. Throws std::invalid_argument.
struct NameAndParameters {
  std::string name;
  std::map<std::string, std::string> parameters;
};
NameAndParameters ParseNameAndParameters(std::string_view text);

// A locale-independent float; throws std::invalid_argument when the whole text is not one finite number.
float ParseFloat(std::string_view text);

// Ids are compared with or without their braces: "{ab-12}" equals "AB-12".
bool IdEquals(std::string_view a, std::string_view b);

}  // namespace engine::input_text
