#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/store/SaveStore.h"

// Every value the game keeps in the save store, with the one type it is stored as. Every read passes the
// type's zero as default (0, 0.0, the empty text, false), so a key never written reads as that.
namespace StoredKeys {

// A stored key of one type. Fixed keys hold their name as a view of a literal; numbered keys build theirs.
template <typename Value, typename Name = std::string_view>
struct Key {
  Name name;

  constexpr operator std::string_view() const { return name; }
};

// A prefix followed at once by a number, by plain concatenation: record -1 of "Dice_value_" is
// "Dice_value_-1".
template <typename Value>
struct NumberedKey {
  std::string_view prefix;

  Key<Value, std::string> operator()(int number) const {
    return {std::string(prefix) + std::to_string(number)};
  }
};

template <typename Value, typename Name>
Value Get(const Key<Value, Name>& key) {
  if constexpr (std::is_same_v<Value, int32_t>) {
    return engine::SaveStore::GetInt(key.name, 0);
  } else if constexpr (std::is_same_v<Value, float>) {
    return engine::SaveStore::GetFloat(key.name, 0.0f);
  } else if constexpr (std::is_same_v<Value, std::string>) {
    return engine::SaveStore::GetString(key.name, "");
  } else {
    static_assert(std::is_same_v<Value, bool>, "a stored key is an int, a float, a text or a flag");
    return engine::SaveStore::GetBool(key.name, false);
  }
}

template <typename Value, typename Name>
void Set(const Key<Value, Name>& key, const std::type_identity_t<Value>& value) {
  if constexpr (std::is_same_v<Value, int32_t>) {
    engine::SaveStore::SetInt(key.name, value);
  } else if constexpr (std::is_same_v<Value, float>) {
    engine::SaveStore::SetFloat(key.name, value);
  } else if constexpr (std::is_same_v<Value, std::string>) {
    engine::SaveStore::SetString(key.name, value);
  } else {
    static_assert(std::is_same_v<Value, bool>, "a stored key is an int, a float, a text or a flag");
    engine::SaveStore::SetBool(key.name, value);
  }
}

using IntKey = Key<int32_t>;
using FloatKey = Key<float>;
using TextKey = Key<std::string>;
using FlagKey = Key<bool>;

// Run state.
inline constexpr IntKey Gold{"Gold"};
// The hero's life carried into the next load of the run scene; 0 means full life.
inline constexpr IntKey Life{"Life"};
inline constexpr IntKey HeroLevel{"HeroLevel"};
// Written only: the hero's class comes from the scene.
inline constexpr IntKey HeroType{"HeroType"};
inline constexpr IntKey BossDeath{"BossDeath"};
inline constexpr IntKey MaxDifficult{"MaxDifficult"};
inline constexpr IntKey BattleEasy{"BattleEasy"};
inline constexpr IntKey BattleHard{"BattleHard"};
// Never written; read by the hero's run score.
inline constexpr IntKey GameScore{"GameScore"};
inline constexpr IntKey GameLevel{"GameLevel"};

// Map.
// 0 forest, 1 village, 2 swamp.
inline constexpr IntKey MapLevel{"MapLevel"};
// 0: the current map is not generated yet; 1: a map is in progress and is restored from the keys below.
inline constexpr IntKey Map{"Map"};
inline constexpr IntKey MapPosHero{"MapPosHero"};
inline constexpr IntKey MapPosHeroTemp{"MapPosHeroTemp"};
// The kind of map node i, for i from 1 (node 0 is never stored).
inline constexpr NumberedKey<int32_t> MapEvent{"MapEvent_"};
inline constexpr IntKey MapLevelBackground{"MapLevelBackground"};
inline constexpr IntKey MapLevelStage{"MapLevelStage"};
// The boss of the current map, 1 to 3; 0 means not drawn yet.
inline constexpr IntKey MapBoss{"MapBoss"};

// Dice records 0 to DiceCount - 1.
inline constexpr IntKey DiceCount{"DiceCount"};
inline constexpr NumberedKey<int32_t> DiceType{"Dice_type_"};
inline constexpr NumberedKey<int32_t> DiceValue{"Dice_value_"};
inline constexpr NumberedKey<int32_t> DiceCost{"Dice_cost_"};
inline constexpr NumberedKey<int32_t> DiceCurValue{"Dice_curValue_"};
// Written only.
inline constexpr NumberedKey<int32_t> DiceProperty{"Dice_property_"};
// Slots 0 to 2 of the three-dice fusion: a record number, -1 when empty.
inline constexpr NumberedKey<int32_t> UpgradeGypsy{"UpgradeGypsy_"};

// Relics.
inline constexpr IntKey SkillCount{"SkillCount"};
inline constexpr NumberedKey<int32_t> Skill{"Skill_"};

// Potions.
// Number of potion slots set up in this run; 0 means not set up yet.
inline constexpr IntKey InventoryCount{"InventoryCount"};
// Slots 0 to 2: "cellEmpty" or the held item's sprite name.
inline constexpr NumberedKey<std::string> InventoryItem{"InventoryItem_"};
inline constexpr IntKey Potions{"Potions"};

// Settings, kept across a new run's delete-all.
inline constexpr FloatKey Music{"Music"};
inline constexpr FloatKey Sound{"Sound"};
// Language name as the text sheets' header spells it; empty means follow the system language.
inline constexpr TextKey Language{"Language"};
inline constexpr IntKey LanguageCount{"LanguageCount"};
inline constexpr IntKey ResolutionIndex{"ResolutionIndex"};

// Flags.
inline constexpr IntKey FirstGame{"FirstGame"};
inline constexpr IntKey FirstStart{"FirstStart"};
// Not 0 when a run can be continued.
inline constexpr IntKey Continue{"Continue"};
inline constexpr FlagKey IsTutor{"IsTutor"};
// i from 1 to 12.
inline constexpr NumberedKey<int32_t> PropertyOpen{"PropertyOpen_"};

}  // namespace StoredKeys
