/*
 * Flattens a label's lines into a single list of styled runs, keeping each run's text, colour,
 * bold flag and size in order.
 */
#include "engine/backend/sdl/LabelRuns.h"

namespace engine::sdl {

std::vector<StyledRun> LabelRuns(const ui::ResolvedText& resolved) {
  std::vector<StyledRun> runs;
  for (size_t l = 0; l < resolved.lines.size(); ++l) {
    if (l > 0) runs.push_back(StyledRun{"\n", std::nullopt, false, std::nullopt});
    for (const ui::TextRun& run : resolved.lines[l].runs) {
      runs.push_back(StyledRun{run.text, run.color, run.bold, run.size});
    }
  }
  return runs;
}

}  // namespace engine::sdl
