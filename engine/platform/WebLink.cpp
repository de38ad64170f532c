/*
 * Accepts a link by its scheme, the first character after it, and then a scan of every byte.
 */
#include "engine/platform/WebLink.h"

#include <array>

namespace engine {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebLink(std::string_view url) {
  constexpr std::array<std::string_view, 2> kSchemes = {"https://", "http://"};
  std::string_view rest;
  bool matched = false;
  for (std::string_view scheme : kSchemes) {
    if (StartsWithNoCase(url, scheme)) {
      rest = url.substr(scheme.size());
      matched = true;
      break;
    }
  }
  if (!matched || rest.empty() || rest.front() == '/' || rest.front() == '.') return false;
  // Read as unsigned, bytes from 0x80 up pass; as a signed char they would be negative and count
  // as control characters.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace engine
