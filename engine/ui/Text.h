#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextFit.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A label. `text` is UTF-8; "\n" breaks a line, and with `wrap` long lines also break at the rectangle's
// width (after spaces; CJK text between any two characters). `overflow` says what happens to text still too
// large for the rectangle: nothing, shrinking down to `minFontSize`, or one line cut with "…". With
// `richText` the colour, bold, italic and size tags make runs (see ParseRichText): a span in a transparent
// colour keeps its place in the layout but is not seen, which is how typed-in text grows.
// `fontSize` is in canvas units; `outlineWidth` 0 draws no outline.
//
// Resolve() is what will be drawn: the size and the lines, measured by the world's TextMeasuring; backends
// draw exactly those lines.
class Text : public Behaviour<Text, Graphic> {
 public:
  std::string text;
  std::string font;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  int minFontSize = 10;
  bool richText = true;
  float lineSpacing = 1;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;

  // The text laid out in the rectangle at the pixel scale it is drawn at (screen pixels per canvas unit),
  // kept until something that shapes it changes. Without an argument: the rectangle's own scale on screen.
  const ResolvedText& Resolve() const;
  const ResolvedText& Resolve(float pixelScale) const;
  // Screen pixels per unit along the rectangle's height (1 without a rectangle).
  float PixelScale() const;

  // The text cut into runs of one style; a plain text (or `richText` off) is one run.
  std::vector<TextRun> Runs() const;
  // What the reader sees, tags removed.
  std::string VisibleText() const;
  // Characters (code points) of the visible text.
  size_t characterCount() const;
  // The colour a run is drawn in before tint and group alpha.
  Color RunColor(const TextRun& run) const { return run.color.value_or(color); }

 private:
  struct ResolvedKey {
    std::string text;
    std::string font;
    int fontSize = 0;
    int minFontSize = 0;
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = false;
    float lineSpacing = 0;
    Vector2 box;
    float pixelScale = 0;
    long long measurer = 0;
    bool operator==(const ResolvedKey&) const = default;
  };
  mutable ResolvedKey resolvedKey_;
  mutable ResolvedText resolved_;
};

}  // namespace engine::ui
