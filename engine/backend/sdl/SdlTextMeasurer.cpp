/*
 * Measures a label without drawing it: the height is the font's line skip times the number of
 * lines, and the width comes from laying the text out as one run with wrapping off.
 */
#include "engine/backend/sdl/SdlTextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/sdl/FontNames.h"
#include "engine/backend/sdl/TextLayout.h"

namespace engine::sdl {

ui::TextMetrics SdlTextMeasurer::Measure(std::string_view text, std::string_view font, float size,
                                         bool bold) {
  TextLayoutStyle style;
  style.typeface = TypefaceForFont(font);
  // The floor of one pixel matters for tiny sizes: 0.3 would round to 0.
  style.pixelSize = std::max(1, static_cast<int>(std::lround(size)));
  style.wrap = false;
  ui::TextMetrics metrics;
  metrics.lineHeight = static_cast<float>(metrics_.LineSkip(style.typeface, style.pixelSize));
  metrics.ascent = static_cast<float>(metrics_.Ascent(style.typeface, style.pixelSize));
  // "a\nb" counts two lines. Empty text still counts one, so it has a height but gets no layout.
  metrics.lineCount = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  metrics.height = metrics.lineHeight * static_cast<float>(metrics.lineCount);
  if (!text.empty()) {
    const std::vector<StyledRun> runs{StyledRun{std::string(text), std::nullopt, bold, std::nullopt}};
    metrics.width = LayOutText(runs, style, 0, 0, metrics_).width;
  }
  return metrics;
}

}  // namespace engine::sdl
