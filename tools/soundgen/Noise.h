#pragma once

#include <cstdint>
#include <string_view>

namespace soundgen {

// A small seeded generator (xorshift64*): the same seed gives the same sound on every build.
class Noise {
 public:
  explicit Noise(std::uint64_t seed);

  // Uniform in [-1, 1].
  double Next();
  // Uniform in [low, high].
  double Range(double low, double high);
  // Uniform integer in [low, high].
  int Integer(int low, int high);

  // A stable seed from a clip name, so variants of one recipe differ without authoring a seed.
  static std::uint64_t SeedFromName(std::string_view name);

 private:
  std::uint64_t state_;
};

}  // namespace soundgen
