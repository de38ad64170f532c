#pragma once

#include <vector>

#include "engine/backend/sdl/StyledRun.h"
#include "engine/ui/TextFit.h"

namespace engine::sdl {

// A label's resolved lines as the runs to draw: the lines one after another, a line feed between each two.
// Laid out without wrapping, they break exactly where the label broke them.
std::vector<StyledRun> LabelRuns(const ui::ResolvedText& resolved);

}  // namespace engine::sdl
