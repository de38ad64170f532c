#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// A buffer that voices are mixed into. A looping track wraps what is written past its end back to its
// start, so a note that rings over the loop point is heard at the beginning and the loop has no seam.
class Track {
 public:
  Track(std::size_t length, bool looping);

  void Add(std::int64_t index, float value);
  std::size_t Size() const { return samples_.size(); }
  bool Looping() const { return looping_; }
  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::vector<float> samples_;
  bool looping_;
};

}  // namespace soundgen
