/*
 * Both checks judge the text alone and touch no disk. A folder is cut at each '/' and every piece
 * must pass the same test as a single name.
 */
#include "engine/platform/ResourceName.h"

namespace engine {
namespace {

constexpr size_t kLongestName = 128;

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ' ';
}

}  // namespace

bool IsPlainResourceName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  if (name.front() == '.' || name.front() == ' ' || name.back() == ' ') return false;
  for (char c : name) {
    if (!IsNameCharacter(c)) return false;
  }
  return true;
}

bool IsPlainResourceFolder(std::string_view folder) {
  if (folder.empty()) return false;
  size_t start = 0;
  while (true) {
    // A slash at either end, or two in a row, yields an empty part, which is refused: "Items/"
    // gives "Items" and then "".
    const size_t slash = folder.find('/', start);
    const std::string_view part =
        folder.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!IsPlainResourceName(part)) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

}  // namespace engine
