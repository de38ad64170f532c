/*
 * Wraps plain text by handing it to FitText as a request with a single run, measured by this same
 * measurer, and keeps only the text of the resulting lines.
 */
#include "engine/ui/TextMeasurer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextFit.h"

namespace engine::ui {

std::vector<std::string> TextMeasurer::WrapLines(std::string_view text, std::string_view font, float size,
                                                 float maxWidth, bool bold) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  // Measured as a label of that size would be: in whole units.
  TextRun run;
  run.text = std::string(text);
  run.bold = bold;
  TextFitRequest request;
  request.runs = {run};
  request.font = std::string(font);
  // Rounds to the nearest whole size and never below 1, so 13.6 is measured as 14 and 0.2 as 1.
  request.fontSize = std::max(1, static_cast<int>(std::lround(size)));
  request.wrap = true;
  request.box = {maxWidth, 0};
  for (const ResolvedLine& line : FitText(request, *this).lines) lines.push_back(line.Text());
  return lines;
}

}  // namespace engine::ui
