/*
 * Checks how SVG files become textures: the size they are rasterized at, sharing of atlas pages,
 * tinting, and the names and files that are turned down. The fixture writes two white pictures and
 * a broken one to a folder, and each test builds a SpriteCache over that folder and the renderer
 * of an in-memory canvas. Failures come back as an empty result plus a log line, so the log is
 * emptied before each test.
 */
#include "engine/backend/sdl/SpriteCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SoftwareCanvas.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

class SpriteCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("halvane-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "Cards");
    std::ofstream(folder / "Cards" / "Square.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/></svg>)";
    std::ofstream(folder / "Wide.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><rect width="200" height="100" fill="#fff"/></svg>)";
    std::ofstream(folder / "Broken.svg") << "not a picture";
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  // A member of the fixture, so it outlives the SpriteCache in a test body; textures have to be
  // released before their renderer goes.
  testing::SoftwareCanvas canvas{64, 64};
};

TEST_F(SpriteCacheTest, RasterizesAtTheStepAboveTheDrawnSize) {
  SpriteCache sprites(canvas.renderer(), {folder});
  // 40 lies between steps and is rounded up to 48, so the raster is scaled down when drawn, not
  // up.
  auto raster = sprites.Get("Cards/Square", 40, 40);
  ASSERT_TRUE(raster);
  EXPECT_EQ(raster->width, 48);
  EXPECT_EQ(raster->height, 48);
  sprites.Get("Cards/Square", 44, 44);  // same step: no new raster
  EXPECT_EQ(sprites.rasterizeCount(), 1);
  auto larger = sprites.Get("Cards/Square", 100, 100);
  ASSERT_TRUE(larger);
  EXPECT_EQ(larger->width, 128);
  EXPECT_EQ(sprites.rasterizeCount(), 2);
}

TEST_F(SpriteCacheTest, KeepsThePicturesAspect) {
  SpriteCache sprites(canvas.renderer(), {folder});
  EXPECT_FLOAT_EQ(sprites.Aspect("Wide"), 2);
  // The width of 100 goes up to 128 and the height follows from the 2:1 picture: 128 / 2 = 64.
  auto raster = sprites.Get("Wide", 100, 50);
  ASSERT_TRUE(raster);
  EXPECT_EQ(raster->width, 128);
  EXPECT_EQ(raster->height, 64);
}

TEST_F(SpriteCacheTest, WhiteSpritesTakeTheTintOfEachUse) {
  SpriteCache sprites(canvas.renderer(), {folder});
  auto raster = sprites.Get("Cards/Square", 64, 64);
  ASSERT_TRUE(raster);
  GeometryBatch batch(canvas.renderer());
  const UvRect& uv = raster->region;
  // Positions and texture corners run in the same order, from the top left by way of the top
  // right. The region must be used because the sprite may fill just part of its texture. White
  // times the vertex colour gives the colour itself, so 200, 40, 10 is expected.
  batch.AddQuad(raster->texture, {SDL_FPoint{0, 0}, {64, 0}, {64, 64}, {0, 64}},
                {SDL_FPoint{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}},
                SDL_Color{200, 40, 10, 255});
  // Pixels can be read back once the batch has been sent to the renderer.
  batch.Flush();
  const SDL_Color middle = canvas.At(32, 32);
  EXPECT_NEAR(middle.r, 200, 2);
  EXPECT_NEAR(middle.g, 40, 2);
  EXPECT_NEAR(middle.b, 10, 2);
}

TEST_F(SpriteCacheTest, MissingSpriteIsReportedOnce) {
  SpriteCache sprites(canvas.renderer(), {folder});
  EXPECT_FALSE(sprites.Get("Cards/Nothing", 10, 10));
  // The second request must fail like the first but add no line to the log.
  EXPECT_FALSE(sprites.Get("Cards/Nothing", 10, 10));
  int lines = 0;
  for (const auto& line : Log::Lines()) lines += line.text.find("Cards/Nothing") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

TEST_F(SpriteCacheTest, BrokenFileIsLoggedAndLeftAlone) {
  SpriteCache sprites(canvas.renderer(), {folder});
  EXPECT_FALSE(sprites.Get("Broken", 10, 10));
  EXPECT_FALSE(sprites.Get("Broken", 10, 10));
  EXPECT_TRUE(Log::Contains("Broken.svg"));
}

TEST_F(SpriteCacheTest, NamesThatLeaveTheFoldersAreRefused) {
  // A real file beside the folder: without it "../outside" would be absent anyway, and the test
  // could not tell a refusal from a miss.
  std::ofstream(folder.parent_path() / "outside.svg") << "<svg/>";
  SpriteCache sprites(canvas.renderer(), {folder});
  for (const char* name : {"../outside", "/etc/passwd", "Cards/../../outside", "Cards//Square", "", "a\\b"}) {
    EXPECT_FALSE(sprites.Exists(name)) << name;
  }
  EXPECT_TRUE(Log::Contains("refused the sprite name"));
  // It lies outside the folder that TearDown deletes, so it is removed here.
  std::filesystem::remove(folder.parent_path() / "outside.svg");
}

TEST_F(SpriteCacheTest, SmallRastersShareAnAtlasPage) {
  SpriteCache sprites(canvas.renderer(), {folder});
  auto square = sprites.Get("Cards/Square", 40, 40);
  auto wide = sprites.Get("Wide", 100, 50);
  ASSERT_TRUE(square && wide);
  EXPECT_EQ(square->texture, wide->texture);
  // On a shared page a sprite covers part of the width, so its region spans less than the full 0
  // to 1.
  EXPECT_LT(square->region.u1 - square->region.u0, 1.0f);
  auto large = sprites.Get("Cards/Square", 600, 600);  // beyond the atlas: a texture of its own
  ASSERT_TRUE(large);
  EXPECT_NE(large->texture, square->texture);
  EXPECT_FLOAT_EQ(large->region.u1, 1.0f);
}

TEST(SpriteSteps, RoundUpToAFewSizes) {
  struct Case {
    float pixels;
    int step;
  };
  // A size that is exactly a step stays (16), anything above goes to the next (16.5 to 24), and
  // 5000 stops at the largest step, 2048, so a raster can be smaller than asked for.
  for (const Case& c :
       {Case{1, 16}, Case{16, 16}, Case{16.5f, 24}, Case{100, 128}, Case{129, 192}, Case{5000, 2048}}) {
    EXPECT_EQ(SpriteCache::StepSize(c.pixels), c.step) << c.pixels;
  }
}

}  // namespace
}  // namespace engine::sdl
