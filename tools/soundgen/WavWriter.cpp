/*
 * Builds a WAV image in memory, a 44-byte header followed by the samples, and puts such an image
 * on disk only when it differs from the file there. Encoding and writing are separate, so a caller
 * can encode everything before touching any file.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>

namespace soundgen {

namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  for (char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

// Lowest byte first, as RIFF requires: 44100 is 0xAC44 and comes out in 4 bytes as 44 AC 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Clip& clip) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * kBytesPerSample * kChannels);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutText(out, "RIFF");
  // The RIFF size leaves out the first 8 bytes, the tag and this field, hence 36 and not 44.
  PutLittleEndian(out, 36 + dataBytes, 4);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * kChannels * kBytesPerSample, 4);
  PutLittleEndian(out, kChannels * kBytesPerSample, 2);
  PutLittleEndian(out, 8 * kBytesPerSample, 2);
  PutText(out, "data");
  PutLittleEndian(out, dataBytes, 4);
  for (float sample : clip.samples) {
    // Scaling by 32767 keeps both ends symmetric: 1.0 gives 32767 and -1.0 gives -32767, so the
    // cast cannot overflow.
    const double scaled = std::round(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
    const auto value = static_cast<std::int16_t>(scaled);
    PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

bool WriteWavIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  {
    // The enclosing block closes this reader before the same path is opened for writing. A missing
    // file just falls through to the write.
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
      const std::vector<std::uint8_t> current{std::istreambuf_iterator<char>(existing),
                                              std::istreambuf_iterator<char>()};
      if (current == bytes) return true;
    }
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace soundgen
