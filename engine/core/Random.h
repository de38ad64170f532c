#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one random source of the process. Seedable, and scriptable: a test queues the draws it wants and
// every draw takes the next queued value while there is one (checked against the draw's range).
class Random {
 public:
  // An integer in [min, max): the upper bound is excluded. When max <= min, min.
  static int Range(int min, int max);
  // A float in [min, max]: both ends included.
  static float Range(float min, float max);
  // A float in [0, 1].
  static float value();

  static void InitState(uint32_t seed);
  static void ScriptInts(std::initializer_list<int> draws);
  static void ScriptFloats(std::initializer_list<float> draws);
  static void ClearScript();
  static size_t ScriptedLeft();
};

}  // namespace engine
