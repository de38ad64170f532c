/*
 * Walks UTF-8 text one code point at a time, adding up fixed advances to find the widest line and
 * the line count. The font name and the bold flag have no effect on the result.
 */
#include "engine/ui/EstimatedTextMeasurer.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine::ui {

bool EstimatedTextMeasurer::IsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

float EstimatedTextMeasurer::AdvanceOf(char32_t codePoint) {
  if (codePoint >= 0x0300 && codePoint <= 0x036F) return 0;  // combining accents sit on the letter before
  return IsFullWidth(codePoint) ? kFullWidthAdvance : kAdvance;
}

TextMetrics EstimatedTextMeasurer::Measure(std::string_view text, std::string_view, float size, bool) {
  TextMetrics metrics;
  metrics.lineHeight = kLineHeight * size;
  metrics.ascent = kAscent * size;
  // Empty text still has one line, and so a height.
  metrics.lineCount = 1;
  float line = 0;
  for (size_t at = 0; at < text.size(); at += Utf8CharBytes(text, at)) {
    const char32_t codePoint = Utf8Decode(text, at);
    // Skipped so that a "\r\n" pair counts as a single line break.
    if (codePoint == U'\r') continue;
    if (codePoint == U'\n') {
      ++metrics.lineCount;
      line = 0;
      continue;
    }
    line += AdvanceOf(codePoint) * size;
    // At size 20, "ab\nc" has lines of 22 and 11, so the width is 22 and the height 2 * 27.2 =
    // 54.4.
    metrics.width = std::max(metrics.width, line);
  }
  metrics.height = metrics.lineHeight * static_cast<float>(metrics.lineCount);
  return metrics;
}

}  // namespace engine::ui
