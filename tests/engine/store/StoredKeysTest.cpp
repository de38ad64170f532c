#include "game/Scripts/Help/StoredKeys.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "StoreTestSupport.h"

namespace store_test {
namespace {

static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::Gold)), int32_t>);
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::Music)), float>);
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::Language)), std::string>);
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::IsTutor)), bool>);
static_assert(std::is_same_v<decltype(StoredKeys::Get(StoredKeys::InventoryItem(0))), std::string>);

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

TEST(StoredKeys, FixedKeysCarryTheStoredNames) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {StoredKeys::Gold, "Gold"},
      {StoredKeys::Life, "Life"},
      {StoredKeys::HeroLevel, "HeroLevel"},
      {StoredKeys::HeroType, "HeroType"},
      {StoredKeys::BossDeath, "BossDeath"},
      {StoredKeys::MaxDifficult, "MaxDifficult"},
      {StoredKeys::BattleEasy, "BattleEasy"},
      {StoredKeys::BattleHard, "BattleHard"},
      {StoredKeys::GameScore, "GameScore"},
      {StoredKeys::GameLevel, "GameLevel"},
      {StoredKeys::MapLevel, "MapLevel"},
      {StoredKeys::Map, "Map"},
      {StoredKeys::MapPosHero, "MapPosHero"},
      {StoredKeys::MapPosHeroTemp, "MapPosHeroTemp"},
      {StoredKeys::MapLevelBackground, "MapLevelBackground"},
      {StoredKeys::MapLevelStage, "MapLevelStage"},
      {StoredKeys::MapBoss, "MapBoss"},
      {StoredKeys::DiceCount, "DiceCount"},
      {StoredKeys::SkillCount, "SkillCount"},
      {StoredKeys::InventoryCount, "InventoryCount"},
      {StoredKeys::Potions, "Potions"},
      {StoredKeys::Music, "Music"},
      {StoredKeys::Sound, "Sound"},
      {StoredKeys::Language, "Language"},
      {StoredKeys::LanguageCount, "LanguageCount"},
      {StoredKeys::ResolutionIndex, "ResolutionIndex"},
      {StoredKeys::FirstGame, "FirstGame"},
      {StoredKeys::FirstStart, "FirstStart"},
      {StoredKeys::Continue, "Continue"},
      {StoredKeys::IsTutor, "IsTutor"},
  };
  for (const auto& [key, name] : cases) EXPECT_EQ(key, name);
}

using StoredKeysInTheStore = StoreTest;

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
  EXPECT_EQ(engine::SaveStore::GetInt("Gold", 0), 25);
  EXPECT_EQ(engine::SaveStore::GetFloat("Music", 0.0f), 1.0f);
  EXPECT_EQ(engine::SaveStore::GetString("InventoryItem_1", ""), "cellEmpty");
  EXPECT_TRUE(engine::SaveStore::GetBool("IsTutor", false));
  EXPECT_EQ(engine::SaveStore::GetInt(StoredKeys::DiceValue(-1), 0), 4);
}

}  // namespace
}  // namespace store_test
