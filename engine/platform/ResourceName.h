#pragma once

#include <string_view>

namespace engine {

// A plain resource name names one file inside its folder and nothing else: 1 to 128 characters of letters,
// digits, '_', '-', '.' and blanks, neither starting with '.' or a blank nor ending with a blank. So
// "cellEmpty" and "item_extraMana" pass; "", ".", "..", "../x", "a/b", "a\\b", "/etc/passwd", "C:x" and names
// with control characters are refused.
bool IsPlainResourceName(std::string_view name);

// A resource folder is one or more plain names joined by '/' ("Items", "Sprites/Cards").
bool IsPlainResourceFolder(std::string_view folder);

}  // namespace engine
