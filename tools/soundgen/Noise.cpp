/*
 * Steps one 64-bit state with shifts and xors and maps each result to a double; Range and Integer
 * rescale Next(), so each call to them uses up one draw of the same sequence.
 */
#include "tools/soundgen/Noise.h"

namespace soundgen {

Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {
  // Zero would stay zero through the shifts and xors in Next().
  if (state_ == 0) state_ = 0x2545F4914F6CDD1DULL;
}

double Noise::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t value = state_ * 0x2545F4914F6CDD1DULL;
  // The top 53 bits divided by 2^52 lie in [0, 2), so the result is at least -1 and below 1.
  return static_cast<double>(value >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

double Noise::Range(double low, double high) {
  return low + (Next() + 1.0) * 0.5 * (high - low);
}

int Noise::Integer(int low, int high) {
  const int span = high - low + 1;
  // For Integer(1, 6), a draw of 0.5 becomes 0.75 * 6 = 4.5, truncated to 4, giving 5.
  int value = low + static_cast<int>((Next() + 1.0) * 0.5 * span);
  return value > high ? high : value;
}

std::uint64_t Noise::SeedFromName(std::string_view name) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace soundgen
