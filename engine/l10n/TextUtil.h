#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every occurrence of `from` in `text` replaced by `to`, scanning left to right without re-reading what was
// just inserted. An empty `from` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// `text` without the white space at both ends. White space is every Unicode space character (tabs, line
// breaks, the no-break and ideographic spaces among them), read as UTF-8; bytes that are not valid UTF-8 are
// kept as they are.
std::string_view TrimWhitespace(std::string_view text);

}  // namespace engine
