/*
 * Checks that the typed save keys keep the exact names, value types and lists that the save JSON
 * uses. The static assertions fix at compile time the type each sampled key reads as, and a plain
 * test compares built names with literal strings. The fixture tests start a SaveStore, write
 * through StoredKeys::Set and look at the outcome from the other side, either as JSON or through
 * the store's own getters. A renamed or retyped key therefore fails here before it loses values in
 * existing saves.
 */
#include "game/Scripts/Help/StoredKeys.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "StoreTestSupport.h"

namespace store_test {
namespace {

// decltype does not evaluate its operand, so these lines need no started store. The match must be
// exact: a Get that returned a reference or a wider integer would stop the build.
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::Gold)), int32_t>);
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::Music)), float>);
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::Language)), std::string>);
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::IsTutor)), bool>);
// This key comes from a function call instead of a constant, so the line also shows that a built
// key carries its value type.
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::InventoryItem(0))), std::string>);

// The number is neither padded nor checked for range: DiceValue(-1) gives "Dice_value_-1". The
// prefixes do not share one style ("Dice_curValue_" but "UpgradeGypsy_"), so each is spelled out
// as a literal.
TEST(StoredKeys, NumberedKeysArePrefixAndNumberByPlainConcatenation) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {StoredKeys::DiceValue(3).name, "Dice_value_3"},
      {StoredKeys::DiceValue(-1).name, "Dice_value_-1"},
      {StoredKeys::DiceType(0).name, "Dice_type_0"},
      {StoredKeys::DiceCost(12).name, "Dice_cost_12"},
      {StoredKeys::DiceCurValue(8).name, "Dice_curValue_8"},
      {StoredKeys::DiceProperty(8).name, "Dice_property_8"},
      {StoredKeys::UpgradeGypsy(2).name, "UpgradeGypsy_2"},
      {StoredKeys::MapEvent(14).name, "MapEvent_14"},
      {StoredKeys::Skill(30).name, "Skill_30"},
      {StoredKeys::InventoryItem(0).name, "InventoryItem_0"},
      {StoredKeys::PropertyOpen(12).name, "PropertyOpen_12"},
  };
  for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

using StoredKeysInTheStore = StoreTest;

// A save written through every fixed key and one of each numbered key, in the order of the key tables: each
// value lands in the list of its key's type under the name saves already carry.
TEST_F(StoredKeysInTheStore, ASaveWrittenThroughTheKeysMatchesTheSaveFormat) {
  engine::SaveStore::Start(Configuration());
  // Each integer key gets its own number, so two keys that were swapped or shared a name would
  // show up as a wrong value in the JSON.
  int next = 1;
  // The braced list compiles only if all its elements have one type, so a key of another type
  // cannot slip in. The 21 keys take the values 1 to 21, and MapEvent(1) below continues with 22.
  for (const StoredKeys::IntKey& key :
       {StoredKeys::Gold,          StoredKeys::Life,           StoredKeys::HeroLevel,
        StoredKeys::HeroType,      StoredKeys::BossDeath,      StoredKeys::MaxDifficult,
        StoredKeys::BattleEasy,    StoredKeys::BattleHard,     StoredKeys::GameScore,
        StoredKeys::GameLevel,     StoredKeys::MapLevel,       StoredKeys::Map,
        StoredKeys::MapPosHero,    StoredKeys::MapPosHeroTemp, StoredKeys::MapLevelBackground,
        StoredKeys::MapLevelStage, StoredKeys::MapBoss,        StoredKeys::DiceCount,
        StoredKeys::SkillCount,    StoredKeys::InventoryCount, StoredKeys::Potions}) {
    StoredKeys::Set(key, next++);
  }
  StoredKeys::Set(StoredKeys::MapEvent(1), next++);
  StoredKeys::Set(StoredKeys::DiceType(3), next++);
  StoredKeys::Set(StoredKeys::DiceValue(3), next++);
  StoredKeys::Set(StoredKeys::DiceCost(3), next++);
  StoredKeys::Set(StoredKeys::DiceCurValue(3), next++);
  StoredKeys::Set(StoredKeys::DiceProperty(3), next++);
  // A literal leaves the counter alone: DiceProperty(3) took 27 and Skill(0) takes 28. It also
  // shows that a negative value is written as it is.
  StoredKeys::Set(StoredKeys::UpgradeGypsy(0), -1);
  StoredKeys::Set(StoredKeys::Skill(0), next++);
  // A string literal converts to bool by a built-in conversion, so finding this entry under
  // StringData shows that the key, not the argument, picks the list.
  StoredKeys::Set(StoredKeys::InventoryItem(2), "item_weak");
  // 0.25 and 0.75 are exact in binary, so they print without rounding digits in the JSON.
  StoredKeys::Set(StoredKeys::Music, 0.25f);
  StoredKeys::Set(StoredKeys::Sound, 0.75f);
  StoredKeys::Set(StoredKeys::Language, "Deutsch");
  StoredKeys::Set(StoredKeys::LanguageCount, next++);
  StoredKeys::Set(StoredKeys::ResolutionIndex, next++);
  StoredKeys::Set(StoredKeys::FirstGame, next++);
  StoredKeys::Set(StoredKeys::FirstStart, next++);
  StoredKeys::Set(StoredKeys::Continue, next++);
  StoredKeys::Set(StoredKeys::IsTutor, true);
  StoredKeys::Set(StoredKeys::PropertyOpen(12), next++);

  // The save is compared as one text, so order counts: within a list the entries stand in the
  // order of the writes above. Moving a Set call changes the expected string even if the values
  // stay the same.
  EXPECT_EQ(
      SaveJson(),
      R"({"StringData":[{"Key":"InventoryItem_2","Value":"item_weak"},{"Key":"Language","Value":"Deutsch"}],)"
      R"("IntData":[{"Key":"Gold","Value":1},{"Key":"Life","Value":2},{"Key":"HeroLevel","Value":3},)"
      R"({"Key":"HeroType","Value":4},{"Key":"BossDeath","Value":5},{"Key":"MaxDifficult","Value":6},)"
      R"({"Key":"BattleEasy","Value":7},{"Key":"BattleHard","Value":8},{"Key":"GameScore","Value":9},)"
      R"({"Key":"GameLevel","Value":10},{"Key":"MapLevel","Value":11},{"Key":"Map","Value":12},)"
      R"({"Key":"MapPosHero","Value":13},{"Key":"MapPosHeroTemp","Value":14},)"
      R"({"Key":"MapLevelBackground","Value":15},{"Key":"MapLevelStage","Value":16},)"
      R"({"Key":"MapBoss","Value":17},{"Key":"DiceCount","Value":18},{"Key":"SkillCount","Value":19},)"
      R"({"Key":"InventoryCount","Value":20},{"Key":"Potions","Value":21},{"Key":"MapEvent_1","Value":22},)"
      R"({"Key":"Dice_type_3","Value":23},{"Key":"Dice_value_3","Value":24},{"Key":"Dice_cost_3","Value":25},)"
      R"({"Key":"Dice_curValue_3","Value":26},{"Key":"Dice_property_3","Value":27},)"
      R"({"Key":"UpgradeGypsy_0","Value":-1},{"Key":"Skill_0","Value":28},)"
      R"({"Key":"LanguageCount","Value":29},{"Key":"ResolutionIndex","Value":30},)"
      R"({"Key":"FirstGame","Value":31},{"Key":"FirstStart","Value":32},{"Key":"Continue","Value":33},)"
      R"({"Key":"PropertyOpen_12","Value":34}],)"
      R"("FloatData":[{"Key":"Music","Value":0.25},{"Key":"Sound","Value":0.75}],)"
      R"("BoolData":[{"Key":"IsTutor","Value":true}]})");
}

// Nothing has been written when the first four reads run, so each yields the zero value of its
// key's type.
TEST_F(StoredKeysInTheStore, ReadsPassTheTypesZeroAndWritesGoToTheKeysList) {
  engine::SaveStore::Start(Configuration());
  EXPECT_EQ(StoredKeys::Get(StoredKeys::UpgradeGypsy(0)), 0);  // 0, not -1, before the run scene sets it
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Sound), 0.0f);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "");
  EXPECT_FALSE(StoredKeys::Get(StoredKeys::IsTutor));

  StoredKeys::Set(StoredKeys::Gold, 25);
  StoredKeys::Set(StoredKeys::Music, 1.0f);
  StoredKeys::Set(StoredKeys::InventoryItem(1), "cellEmpty");
  StoredKeys::Set(StoredKeys::IsTutor, true);
  StoredKeys::Set(StoredKeys::DiceValue(-1), 4);
  // The store is read here by plain name, without the key's type. Each fallback differs from the
  // value written, such as 0 against 25, so an entry that is absent or in another list cannot
  // pass.
  EXPECT_EQ(engine::SaveStore::GetInt("Gold", 0), 25);
  EXPECT_EQ(engine::SaveStore::GetFloat("Music", 0.0f), 1.0f);
  EXPECT_EQ(engine::SaveStore::GetString("InventoryItem_1", ""), "cellEmpty");
  EXPECT_TRUE(engine::SaveStore::GetBool("IsTutor", false));
  // The key object itself stands in for the name here, so the getters accept a key as well as a
  // string.
  EXPECT_EQ(engine::SaveStore::GetInt(StoredKeys::DiceValue(-1), 0), 4);
}

}  // namespace
}  // namespace store_test
