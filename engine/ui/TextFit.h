#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

class TextMeasurer;

// What a label does with text that does not fit its rectangle.
enum class TextOverflow {
  // Nothing: lines past the bottom (or, without wrapping, past the sides) run out of the rectangle.
  Overflow,
  // The size goes down, to the minimum at most, until the text fits (broken into lines when wrapping). If it
  // does not fit even then, it is wrapped at the minimum size and the lines past the bottom are left out.
  Shrink,
  // One line: what passes the right edge, and any further line, is cut off and "…" ends the line.
  Ellipsis,
};

// One line as it will be drawn: its runs, each with its size resolved (a run without a size of its own has
// the label's resolved size), and its extent in the label's units.
struct ResolvedLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;  // line spacing included

  std::string Text() const;
};

// A label's text laid out in its rectangle: the size to draw it at and its lines, top first.
struct ResolvedText {
  int fontSize = 0;
  std::vector<ResolvedLine> lines;
  Vector2 size;      // the widest line and all lines together
  bool fits = true;  // what is drawn stays inside the rectangle
  bool cut = false;  // lines were left out, or a line was cut with "…"
};

struct TextFitRequest {
  std::vector<TextRun> runs;
  std::string font;
  int fontSize = 14;
  int minFontSize = 10;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float lineSpacing = 1;
  // The rectangle in the label's units; a side of 0 or less does not limit.
  Vector2 box;
  // Screen pixels per unit: the text is measured at the pixel size it will be drawn at, so its lines break
  // where the drawing's would.
  float pixelScale = 1;
};

// Breaks and sizes the runs for the request's rectangle, measuring with `measurer`. Lines break at line feeds
// and, when wrapping, after spaces, between CJK characters and, for a word longer than a line, inside it.
ResolvedText FitText(const TextFitRequest& request, TextMeasurer& measurer);

// Characters a line may break before or after without a space: CJK ideographs, kana, Hangul, full-width
// forms.
bool BreaksFreely(char32_t codePoint);
bool IsBreakingSpace(char32_t codePoint);

}  // namespace engine::ui
