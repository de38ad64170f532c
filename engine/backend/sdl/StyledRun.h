#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::sdl {

// A stretch of a label drawn in one style, as the label's markup cut it.
struct StyledRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  bool bold = false;
  std::optional<int> size;  // in the label's units; none: the label's size
};

// Cuts a label's text into runs (the UI's markup parser); without one the text is a single plain run.
using RunParser = std::function<std::vector<StyledRun>(std::string_view)>;

inline std::vector<StyledRun> PlainRuns(std::string_view text) {
  if (text.empty()) return {};
  return {StyledRun{std::string(text), std::nullopt, false, std::nullopt}};
}

}  // namespace engine::sdl
