/*
 * Serves random draws from one process-wide state: a queue of scripted values is used up first,
 * then a seeded Mersenne Twister takes over. Integers and floats share the queue in the order they
 * were added, and a draw converts an entry of the other kind. Scripted draws do not advance the
 * generator.
 */
#include "engine/core/Random.h"

#include <string>
#include <variant>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct RandomState {
  // The fixed seed makes each run repeat the same draws until InitState() is called.
  std::mt19937 generator{12345};
  std::deque<std::variant<int, float>> script;
};

RandomState& State() {
  static RandomState state;
  return state;
}

// Our own mapping from raw bits, so a seed gives the same draws with every standard library.
double UnitInterval() {
  // The divisor is the generator's largest output, so both 0 and 1 can come out.
  return static_cast<double>(State().generator()) / 4294967295.0;
}

}  // namespace

int Random::Range(int min, int max) {
  auto& state = State();
  if (max <= min) return min;  // an empty range has one answer and takes no draw
  if (!state.script.empty()) {
    auto draw = state.script.front();
    state.script.pop_front();
    // A scripted float is cut toward zero: 2.9 becomes 2.
    int value =
        std::holds_alternative<int>(draw) ? std::get<int>(draw) : static_cast<int>(std::get<float>(draw));
    if (value < min || value >= max) {
      Log::Warning("scripted random draw " + std::to_string(value) + " is outside [" + std::to_string(min) +
                   ", " + std::to_string(max) + ")");
      // Moves the value to the nearest allowed one: in [0, 3), 7 becomes 2 and -1 becomes 0.
      value = value < min ? min : max - 1;
    }
    return value;
  }
  // Widened to 64 bits because max - min can exceed an int. Multiplying and keeping the high 32
  // bits scales the raw draw to 0..span-1: with span 6, a raw 2147483648 gives 3 and the largest
  // raw value gives 5.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min +
                          static_cast<int64_t>((static_cast<uint64_t>(state.generator()) * span) >> 32));
}

float Random::Range(float min, float max) {
  auto& state = State();
  if (!state.script.empty()) {
    auto draw = state.script.front();
    state.script.pop_front();
    float value =
        std::holds_alternative<float>(draw) ? std::get<float>(draw) : static_cast<float>(std::get<int>(draw));
    // The bounds may come in either order. Unlike the integer version, equal bounds still use up a
    // draw.
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    if (value < low || value > high) {
      Log::Warning("scripted random draw " + std::to_string(value) + " is outside [" + std::to_string(low) +
                   ", " + std::to_string(high) + "]");
      value = value < low ? low : high;
    }
    return value;
  }
  return static_cast<float>(min + (max - min) * UnitInterval());
}

float Random::value() {
  return Range(0.0f, 1.0f);
}

// Reseeding leaves queued scripted draws in place, and they still come first.
void Random::InitState(uint32_t seed) {
  State().generator.seed(seed);
}

void Random::ScriptInts(std::initializer_list<int> draws) {
  for (int draw : draws) State().script.emplace_back(draw);
}

void Random::ScriptFloats(std::initializer_list<float> draws) {
  for (float draw : draws) State().script.emplace_back(draw);
}

void Random::ClearScript() {
  State().script.clear();
}
size_t Random::ScriptedLeft() {
  return State().script.size();
}

}  // namespace engine
