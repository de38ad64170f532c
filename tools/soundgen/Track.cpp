/*
 * Converts seconds to whole samples and sums voices into a buffer. A one-shot drops writes outside
 * the buffer; an empty track ignores them all.
 */
#include "tools/soundgen/Track.h"

#include <cmath>

#include "tools/soundgen/Clip.h"

namespace soundgen {

std::size_t SamplesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

Track::Track(std::size_t length, bool looping) : samples_(length, 0.0f), looping_(looping) {}

void Track::Add(std::int64_t index, float value) {
  const auto size = static_cast<std::int64_t>(samples_.size());
  if (size == 0) return;
  if (looping_) {
    // The remainder keeps its sign: with size 10, index -3 stays -3, then becomes 7.
    index %= size;
    if (index < 0) index += size;
  } else if (index < 0 || index >= size) {
    return;
  }
  samples_[static_cast<std::size_t>(index)] += value;
}

}  // namespace soundgen
