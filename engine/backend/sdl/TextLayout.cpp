/*
 * Turns styled runs into glyphs placed in a box, in pixels from the box's top left. LayOutText
 * drives the steps in order: the runs are flattened into one array of characters with advances and
 * kerning, the array is cut into lines of index ranges, each line is measured, and glyphs are then
 * placed line by line. Lines refer to characters by index, so the array must stay unchanged once
 * they are cut. Font figures come through the GlyphSource, and nothing is kept between calls.
 */
#include "engine/backend/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/Utf8Decoder.h"
#include "engine/ui/TextFit.h"

namespace engine::sdl {

namespace {

// One decoded character with its style settled, so later steps need not look back at the runs. A
// line feed stays in the array as a marker and keeps advance and kerning at 0.
struct Character {
  char32_t codepoint;
  Typeface typeface;
  int pixelSize;
  Color color;
  float advance = 0;
  float kerning = 0;  // against the character before it, when both are on the same face and size
  float width() const { return advance + kerning; }
};

struct Line {
  size_t begin;
  size_t end;  // one past the last character drawn on the line (trailing spaces excluded)
  float width;
};

// Tab, space and the ideographic space 0x3000 count. These characters take up width, but are
// trimmed at line ends and never produce a glyph. The line feed is not among them, because
// BreakLines handles it on its own.
bool IsSpace(char32_t codepoint) {
  return codepoint == U' ' || codepoint == U'\t' || codepoint == 0x3000;
}

// Works in two passes: the first settles face, size and colour, the second measures. Kerning needs
// the settled face of the character before, which may belong to an earlier run, so pairs are
// kerned across run borders too.
std::vector<Character> ReadCharacters(const std::vector<StyledRun>& runs, const TextLayoutStyle& style,
                                      GlyphSource& glyphs) {
  std::vector<Character> characters;
  for (const StyledRun& run : runs) {
    const Color color = run.color.value_or(style.color);
    // Bold only changes the Sans face; a run in another typeface keeps that typeface even when it
    // is marked bold.
    const Typeface own = run.bold && style.typeface == Typeface::Sans ? Typeface::SansBold : style.typeface;
    // A run's own size is scaled and rounded, so size 15 at scale 1.5 gives 22.5 and then 23
    // pixels. The floor of 1 keeps a tiny scale from asking for a font of size 0. The label's
    // pixelSize is taken as it is, already in pixels.
    const int size =
        run.size
            ? std::max(1, static_cast<int>(std::lround(static_cast<float>(*run.size) * style.runSizeScale)))
            : style.pixelSize;
    Utf8Decoder decoder(run.text);
    while (!decoder.done()) {
      char32_t codepoint = decoder.Next();
      if (codepoint == U'\r') continue;
      // The face that FaceFor returns may differ from the run's own, so neighbours within one run
      // can be on different faces and then get no kerning.
      Typeface face = codepoint == U'\n' ? own : glyphs.FaceFor(own, codepoint, size);
      characters.push_back(Character{codepoint, face, size, color});
    }
  }
  for (size_t i = 0; i < characters.size(); ++i) {
    Character& character = characters[i];
    if (character.codepoint == U'\n') continue;
    character.advance =
        static_cast<float>(glyphs.Advance(character.typeface, character.pixelSize, character.codepoint));
    const Character* previous = i > 0 ? &characters[i - 1] : nullptr;
    if (previous && previous->typeface == character.typeface && previous->pixelSize == character.pixelSize &&
        previous->codepoint != U'\n') {
      character.kerning = static_cast<float>(
          glyphs.Kerning(character.typeface, character.pixelSize, previous->codepoint, character.codepoint));
    }
  }
  return characters;
}

// Trims the spaces at the end and sums the rest. The first character counts without its kerning,
// since that was measured against a character now on another line; LayOutText leaves it out in the
// same way.
Line FinishLine(const std::vector<Character>& characters, size_t begin, size_t end) {
  while (end > begin && IsSpace(characters[end - 1].codepoint)) --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += i == begin ? characters[i].advance : characters[i].width();
  return Line{begin, end, width};
}

// Greedy breaking. With advances of 10, no kerning and a box of 35, "ab cd" reaches x = 30 after
// the space; "c" would make 40, so the line is cut before "c" and trimmed to "ab", width 20. Text
// ending in a line feed yields a last empty line, and an empty array yields one empty line,
// because begin may equal the array's size.
std::vector<Line> BreakLines(const std::vector<Character>& characters, bool wrap, float boxWidth) {
  std::vector<Line> lines;
  const bool wraps = wrap && boxWidth > 0;
  size_t begin = 0;
  while (begin <= characters.size()) {
    float x = 0;
    size_t lastBreak = begin;  // a place to break before, after the line's start; begin: none yet
    size_t i = begin;
    bool broke = false;
    for (; i < characters.size(); ++i) {
      const Character& character = characters[i];
      if (character.codepoint == U'\n') break;
      if (i > begin && (IsSpace(characters[i - 1].codepoint) || BreaksFreely(character.codepoint) ||
                        BreaksFreely(characters[i - 1].codepoint))) {
        // A space is not a place to break, so a row of spaces stays at the end of the earlier
        // line, where it is trimmed, and a wrapped line starts with a visible character.
        if (!IsSpace(character.codepoint)) lastBreak = i;
      }
      const float step = i == begin ? character.advance : character.width();
      // Spaces may run past the box, as they are trimmed anyway. Requiring i > begin puts at least
      // one character on each line, so a box narrower than one glyph cannot loop forever.
      if (wraps && !IsSpace(character.codepoint) && x + step > boxWidth && i > begin) {
        // Without a break place, a word longer than the box is cut right before the character that
        // does not fit.
        const size_t at = lastBreak > begin ? lastBreak : i;
        lines.push_back(FinishLine(characters, begin, at));
        begin = at;
        broke = true;
        break;
      }
      x += step;
    }
    if (broke) continue;
    lines.push_back(FinishLine(characters, begin, i));
    if (i >= characters.size()) break;
    begin = i + 1;  // past the line feed
  }
  return lines;
}

struct LineMetrics {
  float ascent;
  float height;
};

// The tallest run of the line sets its height and baseline; an empty line is as tall as the label's own.
LineMetrics MeasureLine(const std::vector<Character>& characters, const Line& line,
                        const TextLayoutStyle& style, GlyphSource& glyphs) {
  // A negative spacing counts as 0. Spacing scales only the line's height, not its ascent, so the
  // extra room falls below the baseline.
  const float spacing = std::max(0.0f, style.lineSpacing);
  float ascent = static_cast<float>(glyphs.Ascent(style.typeface, style.pixelSize));
  float skip = static_cast<float>(glyphs.LineSkip(style.typeface, style.pixelSize));
  bool ownSizeSeen = false;
  float largestAscent = 0, largestSkip = 0;
  for (size_t i = line.begin; i < line.end; ++i) {
    const Character& character = characters[i];
    if (character.pixelSize == style.pixelSize) ownSizeSeen = true;
    // Measured on the label's typeface, not the character's, so a glyph from a fallback face does
    // not change the line's height.
    largestAscent =
        std::max(largestAscent, static_cast<float>(glyphs.Ascent(style.typeface, character.pixelSize)));
    largestSkip =
        std::max(largestSkip, static_cast<float>(glyphs.LineSkip(style.typeface, character.pixelSize)));
  }
  if (line.end > line.begin) {
    // A line made up only of other sizes takes its figures from those alone, so a line of small
    // text is shorter than the label's normal line.
    ascent = ownSizeSeen ? std::max(ascent, largestAscent) : largestAscent;
    skip = ownSizeSeen ? std::max(skip, largestSkip) : largestSkip;
  }
  return {ascent, skip * spacing};
}

}  // namespace

bool BreaksFreely(char32_t codepoint) {
  return ui::BreaksFreely(codepoint);
}

TextLayout LayOutText(const std::vector<StyledRun>& runs, const TextLayoutStyle& style, float boxWidth,
                      float boxHeight, GlyphSource& glyphs) {
  TextLayout layout;
  if (runs.empty()) return layout;
  const std::vector<Character> characters = ReadCharacters(runs, style, glyphs);
  const std::vector<Line> lines = BreakLines(characters, style.wrap, boxWidth);

  std::vector<LineMetrics> metrics;
  for (const Line& line : lines) {
    metrics.push_back(MeasureLine(characters, line, style, glyphs));
    layout.height += metrics.back().height;
    layout.width = std::max(layout.width, line.width);
  }
  layout.lineCount = static_cast<int>(lines.size());

  // Text larger than the box is not clipped here: a height of 140 centred in a box of 100 starts
  // at -20, and lines that are too wide get a negative x likewise.
  float top = 0;
  if (style.vertical == VerticalAlign::Middle) top = (boxHeight - layout.height) / 2;
  if (style.vertical == VerticalAlign::Bottom) top = boxHeight - layout.height;

  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    float x = 0;
    if (style.horizontal == HorizontalAlign::Center) x = (boxWidth - line.width) / 2;
    if (style.horizontal == HorizontalAlign::Right) x = boxWidth - line.width;
    const float baseline = top + metrics[l].ascent;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& character = characters[i];
      if (i > line.begin) x += character.kerning;
      // Each face starts at its own distance above the shared baseline: with a baseline at 30, a
      // face of ascent 18 has its top at 12.
      const float faceTop =
          baseline - static_cast<float>(glyphs.Ascent(character.typeface, character.pixelSize));
      if (!IsSpace(character.codepoint)) {
        layout.glyphs.push_back(PlacedGlyph{character.codepoint, character.typeface, character.pixelSize, x,
                                            faceTop, character.color});
      }
      x += character.advance;
    }
    top += metrics[l].height;
  }
  return layout;
}

}  // namespace engine::sdl
