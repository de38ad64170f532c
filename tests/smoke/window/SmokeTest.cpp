// The SDL backend for real: a window under Xvfb draws a scene of the test's own; the saved screenshot must
// show what the scene holds, where it holds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenshotImage.h"
#include "SmokeScene.h"
#include "engine/backend/sdl/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace smoke {
namespace {

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && *display != '\0';
}

// Each folder sits under one parent named by the process id, which TearDownTestSuite removes
// whole; the name must be built the same way in both places.
std::filesystem::path Scratch(const std::string& name) {
  auto folder =
      std::filesystem::temp_directory_path() / ("halvane-smoke-" + std::to_string(::getpid())) / name;
  std::filesystem::create_directories(folder);
  return folder;
}

// The camera's background (0.1, 0.1, 0.4) in bytes: 0.1 * 255 = 25.5 and 0.4 * 255 = 102.
const SDL_Color kBackground{25, 25, 102, 255};

// The scene is drawn once for the whole suite and the tests only read the shared image, so they
// can run in any order.
class SmokeTest : public ::testing::Test {
 protected:
  // The order matters: the sprites are on disk before the backend is given their folder, the scene
  // is registered before it is loaded, and the screenshot is read only after Run returns. Without
  // a display nothing is drawn and `image_` stays null.
  static void SetUpTestSuite() {
    if (!HasDisplay()) return;
    const auto folder = Scratch("scene");
    WriteSmokeSprites(folder / "sprites");
    shot_ = folder / "smoke.png";
    engine::World world;
    engine::sdl::BackendOptions options;
    options.window.vsync = false;
    options.spriteFolders = {folder / "sprites"};
    options.frameLimit = 5;
    options.screenshot = shot_;
    engine::sdl::Backend backend(world, options);
    RegisterSmokeScene(world);
    world.LoadSceneNow(0);
    backend.Run();
    image_ = std::make_unique<ScreenshotImage>(shot_);
  }
  static void TearDownTestSuite() {
    image_.reset();
    // HALVANE_SMOKE_KEEP keeps the screenshot to look at.
    if (std::getenv("HALVANE_SMOKE_KEEP") != nullptr) return;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("halvane-smoke-" + std::to_string(::getpid())));
  }
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (ctest does)";
    // Guards shot(), which dereferences `image_` unchecked: a fatal failure here keeps the test
    // body from running.
    ASSERT_TRUE(image_ && image_->loaded()) << "no screenshot at " << shot_;
  }
  const ScreenshotImage& shot() const { return *image_; }

  static inline std::filesystem::path shot_;
  static inline std::unique_ptr<ScreenshotImage> image_;
};

TEST_F(SmokeTest, ScreenshotIsTheWindowsSizeAndNotBlank) {
  EXPECT_EQ(shot().width(), SmokeLayout::kWidth);
  EXPECT_EQ(shot().height(), SmokeLayout::kHeight);
  EXPECT_GT(shot().DistinctColors(), 8);
  // The scene puts nothing near this corner, so it must show the camera's background.
  EXPECT_TRUE(Near(shot().At(20, 20), kBackground.r, kBackground.g, kBackground.b, 4));
}

TEST_F(SmokeTest, SpritesAreTintedAndDrawnInSortingOrder) {
  EXPECT_TRUE(Near(shot().At(SmokeLayout::kRedX, SmokeLayout::kRedY), 255, 0, 0, 8));
  EXPECT_TRUE(
      Near(shot().At(SmokeLayout::kOverlapX, SmokeLayout::kOverlapY), 0, 255, 0, 8));  // above the red
}

TEST_F(SmokeTest, RadialFillShowsItsQuarter) {
  const int x = SmokeLayout::kFillX, y = SmokeLayout::kFillY;
  EXPECT_TRUE(
      Near(shot().At(x + 50, y - 50), 255, 230, 0, 8));  // the top right quarter, clockwise from the top
  // The 50-pixel offsets stay inside the 200-pixel square, so background here means the quarter is
  // unfilled, not that the point missed the box.
  for (auto [dx, dy] : {std::pair{-50, -50}, std::pair{-50, 50}, std::pair{50, 50}}) {
    EXPECT_TRUE(Near(shot().At(x + dx, y + dy), kBackground.r, kBackground.g, kBackground.b, 8))
        << dx << "," << dy;
  }
}

TEST_F(SmokeTest, LatinAndCjkLabelsAreDrawn) {
  // It captures nothing, so it converts to the plain function pointer that Count takes.
  const auto bright = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  const SDL_Rect latin{SmokeLayout::kLatinLeft, SmokeLayout::kLabelTop, SmokeLayout::kLabelWidth,
                       SmokeLayout::kLabelHeight};
  const SDL_Rect cjk{SmokeLayout::kCjkLeft, SmokeLayout::kLabelTop, SmokeLayout::kLabelWidth,
                     SmokeLayout::kLabelHeight};
  EXPECT_GT(shot().Count(latin, bright), 400);
  EXPECT_GT(shot().Count(cjk, bright), 600);
  // Centred in its box: nothing is drawn at the box's left edge.
  const SDL_Rect latinEdge{SmokeLayout::kLatinLeft, SmokeLayout::kLabelTop, 40, SmokeLayout::kLabelHeight};
  EXPECT_EQ(shot().Count(latinEdge, bright), 0);
}

TEST_F(SmokeTest, CanvasGroupHalvesTheAlpha) {
  // Halfway between background and white: (25 + 255) / 2 = 140 and (102 + 255) / 2 = 178.5.
  EXPECT_TRUE(Near(shot().At(SmokeLayout::kGroupX, SmokeLayout::kGroupY), 140, 140, 178, 10));
}

TEST_F(SmokeTest, MaskClipsItsChild) {
  const int centre = SmokeLayout::kMaskLeft + SmokeLayout::kMaskSize / 2;
  const int middle = SmokeLayout::kMaskTop + SmokeLayout::kMaskSize / 2;
  // Magenta is the child's colour; the mask's own is dark grey, so this also shows that the child
  // is drawn over it.
  EXPECT_TRUE(Near(shot().At(centre, middle), 255, 0, 255, 8));
  EXPECT_TRUE(
      Near(shot().At(SmokeLayout::kMaskLeft - 10, middle), kBackground.r, kBackground.g, kBackground.b, 8));
  EXPECT_TRUE(Near(shot().At(centre, SmokeLayout::kMaskTop + SmokeLayout::kMaskSize + 10), kBackground.r,
                   kBackground.g, kBackground.b, 8));
}

TEST_F(SmokeTest, DissolveShowsAboutHalfThePixels) {
  // Leaves 4 pixels out on each side so the sprite's border does not count. Half is 72 - 4 = 68,
  // the area 136 x 136 = 18496 pixels, and the white count must lie between 6473 and 12022.
  const int half = SmokeLayout::kDissolveSize / 2 - 4;
  const SDL_Rect area{SmokeLayout::kDissolveX - half, SmokeLayout::kDissolveY - half, half * 2, half * 2};
  const int white = shot().Count(area, [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; });
  const int total = area.w * area.h;
  EXPECT_GT(white, total * 35 / 100);
  EXPECT_LT(white, total * 65 / 100);
}

TEST_F(SmokeTest, BlurSoftensTheEdgeBehindIt) {
  // Without the blur the edge is pure black next to pure white.
  const SDL_Color left = shot().At(SmokeLayout::kEdgeX - 6, SmokeLayout::kEdgeY);
  const SDL_Color right = shot().At(SmokeLayout::kEdgeX + 6, SmokeLayout::kEdgeY);
  // Six pixels from the edge the black side must have gained light and the white side lost some.
  EXPECT_GT(left.r, 30);
  EXPECT_LT(right.r, 225);
  // Outside the panel the edge stays sharp.
  EXPECT_LT(shot().At(SmokeLayout::kEdgeX - 6, SmokeLayout::kEdgeY - 65).r, 10);
}

}  // namespace
}  // namespace smoke
