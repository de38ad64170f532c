/*
 * Breaks styled text into lines and picks a font size or a cut to suit a box. FitText turns the
 * box into pixels and takes the Overflow, Shrink or Ellipsis path; each sets a size, calls Break
 * for spans of character indices and passes the chosen spans to Resolved, which builds the output
 * runs and converts lengths back to label units. Spans hold just for the size they were made at,
 * so SetSize must come before Break and the size must stay the same until Resolved has run.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

constexpr float kSlack = 0.01f;  // pixels a line may pass its box by, for rounding
constexpr std::string_view kEllipsis = "\u2026";

// The characters of all runs stand in one list, so a line is an index range that may cross runs;
// begin and bytes lead back to the run's UTF-8.
struct Character {
  size_t run;
  size_t begin;  // in the run's text
  size_t bytes;
  char32_t codePoint;
};

// Characters [begin, end) of one line, spaces at its end left out; its size in pixels.
struct Span {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  float height = 0;
};

int Rounded(float value) {
  return std::max(1, static_cast<int>(std::lround(value)));
}

// Lays the runs out at one label size after another, in pixels.
class Layouter {
 public:
  Layouter(const TextFitRequest& request, TextMeasurer& measurer)
      : request_(request),
        measurer_(measurer),
        fontSize_(std::max(1, request.fontSize)),
        scale_(request.pixelScale > 0 ? request.pixelScale : 1) {
    for (size_t r = 0; r < request.runs.size(); ++r) {
      const std::string& text = request.runs[r].text;
      for (size_t at = 0; at < text.size();) {
        const size_t bytes = Utf8CharBytes(text, at);
        const char32_t codePoint = Utf8Decode(text, at);
        if (codePoint != U'\r') characters_.push_back(Character{r, at, bytes, codePoint});
        at += bytes;
      }
    }
  }

  bool empty() const { return request_.runs.empty(); }
  int fontSize() const { return fontSize_; }
  float scale() const { return scale_; }
  size_t count() const { return characters_.size(); }
  void SetSize(int size) { size_ = size; }

  // The run's size in label units at the current label size: a run's own size shrinks with the label's.
  std::optional<int> RunUnits(size_t run) const {
    const auto& own = request_.runs[run].size;
    if (!own) return std::nullopt;
    // A run of size 20 in a label of 40 becomes 15 when the label is tried at 30.
    return Rounded(static_cast<float>(*own) * static_cast<float>(size_) / static_cast<float>(fontSize_));
  }
  int RunPixels(size_t run) const { return Pixels(RunUnits(run).value_or(size_)); }
  int Pixels(int units) const { return Rounded(static_cast<float>(units) * scale_); }

  // Each newline ends a line and belongs to none, so "a\n" gives two lines, the second empty. With
  // at least one run there is at least one line, which Ellipsize relies on.
  std::vector<Span> Break(bool wrap, float maxWidth) {
    std::vector<Span> lines;
    if (empty()) return lines;
    size_t begin = 0;
    while (true) {
      size_t end = begin;
      while (end < count() && characters_[end].codePoint != U'\n') ++end;
      if (wrap && maxWidth > 0) {
        BreakParagraph(begin, end, maxWidth, lines);
      } else {
        lines.push_back(Finish(begin, end));
      }
      if (end >= count()) break;
      begin = end + 1;
    }
    return lines;
  }

  Span Finish(size_t begin, size_t end) {
    // Trimmed before measuring, so trailing spaces do not push a line over the width.
    end = TrimmedEnd(begin, end);
    return Span{begin, end, Width(begin, end), LineHeight(begin, end)};
  }

  size_t TrimmedEnd(size_t begin, size_t end) const {
    while (end > begin && IsBreakingSpace(characters_[end - 1].codePoint)) --end;
    return end;
  }

  float Width(size_t begin, size_t end) {
    float width = 0;
    for (size_t i = begin; i < end;) {
      // One measuring call covers a stretch of a single run, as size and weight are the same along
      // it.
      size_t j = i;
      while (j < end && characters_[j].run == characters_[i].run) ++j;
      const TextRun& run = request_.runs[characters_[i].run];
      const size_t from = characters_[i].begin;
      const size_t to = characters_[j - 1].begin + characters_[j - 1].bytes;
      width += measurer_
                   .Measure(std::string_view(run.text).substr(from, to - from), request_.font,
                            static_cast<float>(RunPixels(characters_[i].run)), run.bold)
                   .width;
      i = j;
    }
    return width;
  }

  float EllipsisWidth(size_t run) {
    return measurer_
        .Measure(kEllipsis, request_.font, static_cast<float>(RunPixels(run)), request_.runs[run].bold)
        .width;
  }

  // As tall as its tallest run; an empty line as tall as the label's own size makes it.
  float LineHeight(size_t begin, size_t end) {
    const int own = Pixels(size_);
    float height = LineSkip(own);
    if (end > begin) {
      bool ownSeen = false;
      float largest = 0;
      for (size_t i = begin; i < end; ++i) {
        const int pixels = RunPixels(characters_[i].run);
        ownSeen = ownSeen || pixels == own;
        largest = std::max(largest, LineSkip(pixels));
      }
      // If no character has the label's own size, the tallest run decides even when it is smaller,
      // so a line of small text is a low line.
      height = ownSeen ? std::max(height, largest) : largest;
    }
    return height * std::max(0.0f, request_.lineSpacing);
  }

  ResolvedLine Resolve(const Span& span, bool ellipsis) const {
    ResolvedLine line;
    for (size_t i = span.begin; i < span.end;) {
      size_t j = i;
      while (j < span.end && characters_[j].run == characters_[i].run) ++j;
      TextRun run = request_.runs[characters_[i].run];
      const size_t from = characters_[i].begin;
      run.text = run.text.substr(from, characters_[j - 1].begin + characters_[j - 1].bytes - from);
      run.size = RunUnits(characters_[i].run);
      line.runs.push_back(std::move(run));
      i = j;
    }
    if (ellipsis) {
      if (line.runs.empty()) {
        // A line with nothing but the "…" takes its style from the character at its start. The
        // index is held inside the list, and empty text uses the first run.
        const size_t first = characters_.empty() ? 0 : characters_[std::min(span.begin, count() - 1)].run;
        TextRun run = request_.runs[first];
        run.text.clear();
        run.size = RunUnits(first);
        line.runs.push_back(std::move(run));
      }
      line.runs.back().text += kEllipsis;
    }
    line.width = span.width / scale_;
    line.height = span.height / scale_;
    return line;
  }

  size_t RunAt(size_t index) const { return characters_.empty() ? 0 : characters_[index].run; }

 private:
  // No break comes before a space, so spaces stay at the end of the line before, where Finish
  // trims them: "ab cd" can break just before the c.
  bool BreaksBefore(size_t i, size_t lineBegin) const {
    if (i <= lineBegin || i >= count()) return false;
    const char32_t here = characters_[i].codePoint;
    const char32_t before = characters_[i - 1].codePoint;
    if (IsBreakingSpace(here)) return false;
    return IsBreakingSpace(before) || BreaksFreely(here) || BreaksFreely(before);
  }

  // Fills each line as far as it goes. With characters 1 wide and a width of 5, "aa bb cc" passes
  // the breaks at 3 and 6, finds the full 8 too wide and cuts at 6, giving "aa bb" and "cc". An
  // empty paragraph still adds one empty line.
  void BreakParagraph(size_t begin, size_t end, float maxWidth, std::vector<Span>& lines) {
    size_t start = begin;
    while (true) {
      size_t lastBreak = start;
      std::optional<size_t> cut;
      for (size_t i = start + 1; i <= end; ++i) {
        if (i < end && !BreaksBefore(i, start)) continue;
        const size_t stop = TrimmedEnd(start, i);
        if (Width(start, stop) > maxWidth + kSlack) {
          // A first word wider than the box has no earlier break and is cut inside.
          cut = lastBreak > start ? lastBreak : LongestFitting(start, stop, maxWidth);
          break;
        }
        lastBreak = i;
      }
      if (!cut) {
        lines.push_back(Finish(start, end));
        return;
      }
      lines.push_back(Finish(start, *cut));
      // Spaces at a cut vanish; if nothing else is left, no blank line is added for them.
      start = *cut;
      while (start < end && IsBreakingSpace(characters_[start].codePoint)) ++start;
      if (start >= end) return;
    }
  }

  // The end of the longest start of [begin, end) that fits, one character at least.
  size_t LongestFitting(size_t begin, size_t end, float maxWidth) {
    // Starting at one character lets the caller move on even in a box narrower than that. The
    // middle rounds up, or low = middle would loop for ever once high is low + 1.
    size_t low = begin + 1, high = end;
    while (low < high) {
      const size_t middle = (low + high + 1) / 2;
      if (Width(begin, middle) <= maxWidth + kSlack) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }

  float LineSkip(int pixels) {
    // LineHeight asks for every character, so each pixel size is measured once; the key needs no
    // font because a request has one.
    auto found = lineSkips_.find(pixels);
    if (found == lineSkips_.end()) {
      found =
          lineSkips_
              .emplace(pixels, measurer_.Measure("", request_.font, static_cast<float>(pixels)).lineHeight)
              .first;
    }
    return found->second;
  }

  const TextFitRequest& request_;
  TextMeasurer& measurer_;
  int fontSize_;
  float scale_;
  int size_ = 1;
  std::vector<Character> characters_;
  std::map<int, float> lineSkips_;
};

struct Box {
  float width;  // pixels; 0: no limit
  float height;

  bool FitsWidth(float width) const { return this->width <= 0 || width <= this->width + kSlack; }
  bool FitsHeight(float height) const { return this->height <= 0 || height <= this->height + kSlack; }
  bool Fits(const std::vector<Span>& lines) const {
    float height = 0;
    for (const Span& line : lines) {
      if (!FitsWidth(line.width)) return false;
      height += line.height;
    }
    return FitsHeight(height);
  }
};

ResolvedText Resolved(const Layouter& layouter, int size, const std::vector<Span>& lines, const Box& box,
                      bool cut, bool ellipsis = false) {
  ResolvedText text;
  text.fontSize = size;
  text.cut = cut;
  // Can be false with cut false too: the Overflow path returns its lines however large they are.
  text.fits = box.Fits(lines);
  for (const Span& span : lines) {
    text.lines.push_back(layouter.Resolve(span, ellipsis));
    text.size.x = std::max(text.size.x, text.lines.back().width);
    text.size.y += text.lines.back().height;
  }
  return text;
}

ResolvedText Shrink(Layouter& layouter, const TextFitRequest& request, const Box& box) {
  const int largest = layouter.fontSize();
  // A minimum above the label's size counts as that size, so the text never grows.
  const int smallest = std::clamp(request.minFontSize, 1, largest);
  const auto fitsAt = [&](int size) {
    layouter.SetSize(size);
    return box.Fits(layouter.Break(request.wrap, box.width));
  };
  std::optional<int> best;
  if (fitsAt(largest)) {
    best = largest;
  } else {
    // Assumes that smaller sizes fit whenever a larger one does. From 10 to 39, where 22 is the
    // largest that fits, it tries 24, 16, 20, 22 and 23.
    int low = smallest, high = largest - 1;
    while (low <= high) {
      const int middle = (low + high) / 2;
      if (fitsAt(middle)) {
        best = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
  }
  if (best) {
    // The search leaves the layouter at the last size it tried, which need not be the best one.
    layouter.SetSize(*best);
    return Resolved(layouter, *best, layouter.Break(request.wrap, box.width), box, false);
  }
  // Too long even at the smallest size: wrapped, and the lines past the bottom left out.
  layouter.SetSize(smallest);
  std::vector<Span> lines = layouter.Break(true, box.width);
  size_t kept = 0;
  float height = 0;
  while (kept < lines.size() && (kept == 0 || box.FitsHeight(height + lines[kept].height))) {
    height += lines[kept].height;
    ++kept;
  }
  const bool cut = kept < lines.size();
  lines.resize(kept);
  return Resolved(layouter, smallest, lines, box, cut);
}

ResolvedText Ellipsize(Layouter& layouter, const Box& box) {
  layouter.SetSize(layouter.fontSize());
  std::vector<Span> lines = layouter.Break(false, 0);
  const Span first = lines.front();
  const bool more = lines.size() > 1;
  if (!more && box.FitsWidth(first.width))
    return Resolved(layouter, layouter.fontSize(), {first}, box, false);
  // The longest start of the first line that fits with the "…" after it (none may fit but the "…").
  const auto widthWith = [&](size_t end) {
    // Measured as Resolve will build it: spaces before the "…" dropped, and the "…" in the style
    // of the last kept character.
    const size_t stop = layouter.TrimmedEnd(first.begin, end);
    const size_t styleOf = stop > first.begin ? stop - 1 : first.begin;
    return layouter.Width(first.begin, stop) + layouter.EllipsisWidth(layouter.RunAt(styleOf));
  };
  // With 10-pixel characters, a "…" as wide and a box of 45, 8 characters come down to 3: 30 + 10
  // fits, 40 + 10 does not.
  size_t low = first.begin, high = first.end;
  if (box.width > 0) {
    while (low < high) {
      const size_t middle = (low + high + 1) / 2;
      if (box.FitsWidth(widthWith(middle))) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
  } else {
    low = high;
  }
  Span kept = layouter.Finish(first.begin, low);
  // Finish measured the text without the "…".
  kept.width = widthWith(low);
  return Resolved(layouter, layouter.fontSize(), {kept}, box, true, true);
}

}  // namespace

std::string ResolvedLine::Text() const {
  std::string text;
  for (const TextRun& run : runs) text += run.text;
  return text;
}

bool IsBreakingSpace(char32_t codePoint) {
  // The no-break space U+00A0 is not among them, so it offers no break.
  return codePoint == U' ' || codePoint == U'\t' || codePoint == 0x3000;
}

bool BreaksFreely(char32_t codePoint) {
  return (codePoint >= 0x2E80 && codePoint <= 0x9FFF) || (codePoint >= 0xAC00 && codePoint <= 0xD7AF) ||
         (codePoint >= 0xF900 && codePoint <= 0xFAFF) || (codePoint >= 0xFF00 && codePoint <= 0xFFEF) ||
         (codePoint >= 0x20000 && codePoint <= 0x2FFFF);
}

ResolvedText FitText(const TextFitRequest& request, TextMeasurer& measurer) {
  Layouter layouter(request, measurer);
  if (layouter.empty()) {
    ResolvedText text;
    text.fontSize = layouter.fontSize();
    return text;
  }
  const float scale = layouter.scale();
  // A side of 0 or less becomes 0, which Box reads as no limit; 100 units at scale 2 become 200
  // pixels.
  const Box box{request.box.x > 0 ? request.box.x * scale : 0, request.box.y > 0 ? request.box.y * scale : 0};
  switch (request.overflow) {
    case TextOverflow::Shrink:
      return Shrink(layouter, request, box);
    case TextOverflow::Ellipsis:
      return Ellipsize(layouter, box);
    case TextOverflow::Overflow:
      break;
  }
  layouter.SetSize(layouter.fontSize());
  return Resolved(layouter, layouter.fontSize(), layouter.Break(request.wrap, box.width), box, false);
}

}  // namespace engine::ui
