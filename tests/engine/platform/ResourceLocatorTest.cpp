/*
 * Tests how sprites are found by folder and name: from files below a root, or from sprites
 * registered in memory. The fixture builds a small asset tree and installs a loader that records
 * each file it is handed. The record lets a test prove that a file was loaded once, or that no
 * file was reached at all. Refusals and misses both give null and are told apart by their log
 * lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/headless/TestWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/platform/Resources.h"

using namespace engine;

namespace {

// One byte is enough content, because the fixture's loader never opens the file. The temporary
// stream closes at the end of its statement, so the file is complete on return.
void Touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

struct ResourceLocatorTest : ::testing::Test {
  TestWorld test;
  std::filesystem::path root = test.dataFolder() / "assets";
  ResourceLocator& locator = ResourceLocator::Of(test.world());
  std::vector<std::filesystem::path> loaded;

  void SetUp() override {
    Touch(root / "Items" / "cellEmpty.png");
    Touch(root / "Items" / "item_poison.svg");
    // This file and the one in Deep really exist where "../secret" and "Deep/inner" would lead
    // from Items. A null result for those names therefore comes from the refusal and not from a
    // missing file.
    Touch(root / "secret.png");
    Touch(root / "Items" / "Deep" / "inner.png");
    locator.SetRoot(root);
    locator.SetSpriteLoader([this](const std::filesystem::path& file, const std::string& name) {
      loaded.push_back(file);
      auto sprite = std::make_shared<Sprite>();
      sprite->name = name;
      sprite->file = file;
      return sprite;
    });
  }
};

TEST_F(ResourceLocatorTest, APlainNameLoadsItsFileOnceAndGivesTheSameSpriteAgain) {
  SpritePtr empty = Resources::LoadSprite("Items", "cellEmpty");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->name, "cellEmpty");
  EXPECT_EQ(empty->file, root / "Items" / "cellEmpty.png");
  // Compares pointers, so an equal copy would not pass; the second call must return the same
  // object without running the loader again.
  EXPECT_EQ(Resources::LoadSprite("Items", "cellEmpty"), empty);
  EXPECT_EQ(loaded.size(), 1u);

  SpritePtr svg = Resources::LoadSprite("Items", "item_poison");
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->file.extension(), ".svg");
}

TEST_F(ResourceLocatorTest, RefusedNamesNeverReachAFileEvenWhenOneExistsThere) {
  for (const char* name : {"../secret", "/etc/passwd", "Deep/inner", "", "..", "Deep\\inner"}) {
    SCOPED_TRACE(name);
    // Without clearing, the log line of the previous name would satisfy the check for this one.
    Log::Clear();
    EXPECT_EQ(Resources::LoadSprite("Items", name), nullptr);
    EXPECT_TRUE(Log::Contains("refused"));
    EXPECT_FALSE(locator.Locate("Items", name, std::vector<std::string>{".png"}));
  }
  EXPECT_EQ(Resources::LoadSprite("../Items", "cellEmpty"), nullptr);
  EXPECT_TRUE(loaded.empty());
}

TEST_F(ResourceLocatorTest, AMissingSpriteIsNullWithALogLine) {
  EXPECT_EQ(Resources::LoadSprite("Items", "item_nothing"), nullptr);
  EXPECT_TRUE(Log::Contains("sprite 'Items/item_nothing' not found"));
}

TEST_F(ResourceLocatorTest, RegisteredSpritesNeedNoFile) {
  auto generated = MakeSprite("item_fire");
  locator.RegisterSprite("Items", generated);
  EXPECT_EQ(Resources::LoadSprite("Items", "item_fire"), generated);
  EXPECT_EQ(Resources::LoadSprite("Other", "item_fire"), nullptr);
  // Registering is no way round the name rule: a sprite whose name is not plain cannot be loaded
  // afterwards.
  locator.RegisterSprite("Items", MakeSprite("../escape"));
  EXPECT_EQ(Resources::LoadSprite("Items", "../escape"), nullptr);
}

TEST_F(ResourceLocatorTest, ListGivesAFoldersNamesSorted) {
  Touch(root / "Localization" / "Settings.csv");
  Touch(root / "Localization" / "Hands.csv");
  Touch(root / "Localization" / "notes.txt");
  // Names come without their extension and in sorted order, although Settings was created first;
  // notes.txt is filtered out.
  EXPECT_EQ(locator.List("Localization", ".csv"), (std::vector<std::string>{"Hands", "Settings"}));
  EXPECT_TRUE(locator.List("Missing", ".csv").empty());
}

TEST(ResourceLocatorWithoutRootTest, OnlyRegisteredResourcesExist) {
  TestWorld test;
  EXPECT_EQ(Resources::LoadSprite("Items", "cellEmpty"), nullptr);
}

}  // namespace
