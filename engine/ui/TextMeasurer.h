#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The size of some text in one font at one size, in the units the size was given in.
struct TextMetrics {
  float width = 0;       // of the widest line
  float height = 0;      // of all lines: their count times the line height
  float lineHeight = 0;  // from one line's top to the next line's top
  float ascent = 0;      // from a line's top to its baseline
  int lineCount = 0;     // line feeds start new lines; an empty text is one empty line
};

// Measures text for layout: labels break their lines and shrink to their boxes with it. The world holds one
// (TextMeasuring): a deterministic estimate headless, the real font metrics in the SDL backend.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  // `font` is a label's font name; `size` its font size (the same units come back).
  virtual TextMetrics Measure(std::string_view text, std::string_view font, float size,
                              bool bold = false) = 0;

  // The text broken into lines no wider than `maxWidth`: at line feeds, after spaces, between CJK characters,
  // and inside a word longer than a line. Spaces at a break are dropped. No limit when `maxWidth` <= 0.
  std::vector<std::string> WrapLines(std::string_view text, std::string_view font, float size, float maxWidth,
                                     bool bold = false);
};

}  // namespace engine::ui
