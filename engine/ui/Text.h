#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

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
// width. With `richText` the colour, bold, italic and size tags make runs (see ParseRichText): a span in a
// transparent colour keeps its place in the layout but is not seen, which is how typed-in text grows.
// `fontSize` is in canvas units; `outlineWidth` 0 draws no outline.
class Text : public Behaviour<Text, Graphic> {
 public:
  std::string text;
  std::string font;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;

  // The text cut into runs of one style; a plain text (or `richText` off) is one run.
  std::vector<TextRun> Runs() const;
  // What the reader sees, tags removed.
  std::string VisibleText() const;
  // Characters (code points) of the visible text.
  size_t characterCount() const;
  // The colour a run is drawn in before tint and group alpha.
  Color RunColor(const TextRun& run) const { return run.color.value_or(color); }
};

}  // namespace engine::ui
