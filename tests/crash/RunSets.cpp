/*
 * Derives the key and the value of a set from its index by arithmetic alone, so two processes
 * agree on them without exchanging data. Apply writes the value through StoredKeys, while
 * StateAfter builds the expected SaveModel without touching a store. Both take their keys from
 * Keys() and their values from the same four functions, so a change there reaches the writer and
 * the check together.
 */
#include "RunSets.h"

#include <string>
#include <variant>
#include <vector>

#include "Scripts/Help/StoredKeys.h"

namespace RunSets {
namespace {

using AnyKey = std::variant<StoredKeys::Key<int32_t, std::string>, StoredKeys::Key<float, std::string>,
                            StoredKeys::Key<std::string, std::string>, StoredKeys::Key<bool, std::string>>;

// Copies the name into a string, which gives the key the same type as the AnyKey alternatives.
template <typename Value>
StoredKeys::Key<Value, std::string> Named(std::string_view name) {
  return {std::string(name)};
}

// The keys a run writes most, in the order a first run writes them.
const std::vector<AnyKey>& Keys() {
  // Built once, 43 keys long. Gold must stay the first integer key: the kill test compares the
  // stored Gold with integers.front().
  static const std::vector<AnyKey> keys = [] {
    std::vector<AnyKey> list;
    list.emplace_back(Named<int32_t>(StoredKeys::Gold));
    list.emplace_back(Named<int32_t>(StoredKeys::Life));
    list.emplace_back(Named<int32_t>(StoredKeys::MapPosHero));
    list.emplace_back(Named<float>(StoredKeys::Music));
    for (int n = 0; n < 9; ++n) {
      list.emplace_back(StoredKeys::DiceValue(n));
      list.emplace_back(StoredKeys::DiceCost(n));
    }
    for (int n = 0; n < 3; ++n) list.emplace_back(StoredKeys::InventoryItem(n));
    list.emplace_back(Named<bool>(StoredKeys::IsTutor));
    for (int n = 1; n <= 15; ++n) list.emplace_back(StoredKeys::MapEvent(n));
    list.emplace_back(Named<float>(StoredKeys::Sound));
    list.emplace_back(Named<std::string>(StoredKeys::Language));
    return list;
  }();
  return keys;
}

int32_t IntFor(int64_t index) {
  // Multiplied in 64 bits and then reduced, so the cast fits: results run from -100000 to 100002.
  // Index 43 gives 340517 % 200003 = 140514, less 100000 = 40514.
  return static_cast<int32_t>((index * 7919) % 200003) - 100000;
}
float FloatFor(int64_t index) {
  // Runs from 0 to 1 inclusive in steps of 1/4096, which a float holds exactly, so values can be
  // compared with ==.
  return static_cast<float>(index % 4097) / 4096.0f;
}
// Texts of several lengths and scripts, so a torn write could not pass for a whole one.
std::string TextFor(int64_t index) {
  static const char* const kinds[] = {"cellEmpty", "potionHeal", "Зелье", "回复药水", "poción"};
  // The index at the end keeps texts of the same kind apart.
  return std::string(kinds[index % 5]) + "#" + std::to_string(index);
}
bool FlagFor(int64_t index) {
  return index % 3 == 0;
}

}  // namespace

void Apply(int64_t index) {
  // The keys take turns: set 0 and set 43 both write Gold. The index must not be negative, or the
  // cast would turn the remainder into a huge position.
  const AnyKey& key = Keys()[static_cast<size_t>(index % static_cast<int64_t>(Keys().size()))];
  std::visit(
      [index](const auto& typed) {
        using KeyType = std::decay_t<decltype(typed)>;
        if constexpr (std::is_same_v<KeyType, StoredKeys::Key<int32_t, std::string>>) {
          StoredKeys::Set(typed, IntFor(index));
        } else if constexpr (std::is_same_v<KeyType, StoredKeys::Key<float, std::string>>) {
          StoredKeys::Set(typed, FloatFor(index));
        } else if constexpr (std::is_same_v<KeyType, StoredKeys::Key<std::string, std::string>>) {
          StoredKeys::Set(typed, TextFor(index));
        } else {
          StoredKeys::Set(typed, FlagFor(index));
        }
      },
      key);
}

engine::SaveModel StateAfter(int64_t index) {
  engine::SaveModel model;
  const auto count = static_cast<int64_t>(Keys().size());
  // Stopping at index leaves out keys not yet written, and -1 gives an empty model. For index 50,
  // key 3 was last written by set 50 - (47 % 43) = 46, while key 10 still holds set 10.
  for (int64_t k = 0; k < count && k <= index; ++k) {
    // The last set at or before `index` that wrote key k.
    const int64_t last = index - ((index - k) % count);
    std::visit(
        [&](const auto& typed) {
          using KeyType = std::decay_t<decltype(typed)>;
          if constexpr (std::is_same_v<KeyType, StoredKeys::Key<int32_t, std::string>>) {
            model.integers.push_back({typed.name, IntFor(last)});
          } else if constexpr (std::is_same_v<KeyType, StoredKeys::Key<float, std::string>>) {
            model.floats.push_back({typed.name, FloatFor(last)});
          } else if constexpr (std::is_same_v<KeyType, StoredKeys::Key<std::string, std::string>>) {
            model.texts.push_back({typed.name, TextFor(last)});
          } else {
            model.flags.push_back({typed.name, FlagFor(last)});
          }
        },
        Keys()[static_cast<size_t>(k)]);
  }
  return model;
}

}  // namespace RunSets
