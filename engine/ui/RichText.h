#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

// One stretch of a label's text drawn in one style. A run without a colour takes the label's own colour.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  std::optional<int> size;

  bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs. Understood tags: <color=#RRGGBBAA> (also #RGB, #RGBA, #RRGGBB, a colour name,
// with or without quotes) ... </color>, <b>...</b>, <i>...</i>, <size=N>...</size>; tags nest. A tag that is
// malformed or closes nothing is kept as plain text; a tag left open runs to the end of the text.
std::vector<TextRun> ParseRichText(std::string_view text);
// The text the reader sees: the runs joined, tags removed.
std::string StripRichText(std::string_view text);
// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name ("red", "white", ...); none when malformed.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine::ui
