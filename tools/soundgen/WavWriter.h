#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/soundgen/Clip.h"

namespace soundgen {

// A clip as a 16-bit PCM mono WAV file (RIFF), samples clamped to the 16-bit range.
std::vector<std::uint8_t> EncodeWav(const Clip& clip);

// Writes the file unless it already holds exactly these bytes (so unchanged clips keep their time stamps).
// Returns false when the file could not be written.
bool WriteWavIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace soundgen
