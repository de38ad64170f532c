#pragma once

#include "tools/soundgen/Clip.h"
#include "tools/soundgen/SoundList.h"

namespace soundgen {

// Renders one entry of the sound list into a finished clip: a one-shot faded at both ends and brought to
// its peak, or a seamless loop brought to its loudness. Throws SynthesisError on a bad setting.
Clip Synthesize(const SoundEntry& entry, const SoundList& list);

}  // namespace soundgen
