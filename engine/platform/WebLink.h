#pragma once

#include <string_view>

namespace engine {

// True for a link that may be handed to the system's browser: "http://" or "https://" followed by a host,
// with no blanks or control characters. Anything else (file paths, other schemes, shell text) is refused.
bool IsWebLink(std::string_view url);

}  // namespace engine
