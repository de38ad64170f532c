#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

template <typename Value>
struct SaveEntry {
  std::string key;
  Value value;

  bool operator==(const SaveEntry&) const = default;
};

// Everything the save file holds: one ordered list per value type. The lists are separate namespaces, so one
// key may stand in several of them. Order is the order of first set (or the order the file had when it was
// read).
struct SaveModel {
  std::vector<SaveEntry<std::string>> texts;
  std::vector<SaveEntry<int32_t>> integers;
  std::vector<SaveEntry<float>> floats;
  std::vector<SaveEntry<bool>> flags;

  bool operator==(const SaveModel&) const = default;
};

}  // namespace engine
