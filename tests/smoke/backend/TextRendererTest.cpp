/*
 * Draws labels with real fonts into an in-memory canvas and reads the pixels back. A request goes
 * through TextRenderer, which takes glyphs from the atlas and adds them to the batch, and the
 * flush puts them on the canvas. Other tests look at counters instead, to see that layouts and
 * glyphs are reused and old labels dropped.
 */
#include "engine/backend/sdl/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SoftwareCanvas.h"

namespace engine::sdl {
namespace {

// Markup for the tests: what follows a '|' is red.
std::vector<StyledRun> RedAfterBar(std::string_view text) {
  const size_t bar = text.find('|');
  if (bar == std::string_view::npos) return PlainRuns(text);
  // The bar itself is dropped. The first run has no colour of its own and takes the label's.
  return {StyledRun{std::string(text.substr(0, bar)), std::nullopt, false, std::nullopt},
          StyledRun{std::string(text.substr(bar + 1)), Color(1, 0, 0), false, std::nullopt}};
}

class TextRendererTest : public ::testing::Test {
 protected:
  // The order of these members matters: the canvas starts SDL_ttf and owns the renderer the atlas
  // and batch draw with, and the text renderer refers to the three before it. Destruction runs
  // backwards, so fonts and textures are gone before the canvas shuts SDL down.
  testing::SoftwareCanvas canvas{400, 120};
  FontCache fonts;
  GlyphAtlas atlas{canvas.renderer(), 512};
  GeometryBatch batch{canvas.renderer()};
  TextRenderer text{fonts, atlas, batch, RedAfterBar};

  TextDrawRequest Request(std::string_view string, int size = 32) {
    TextDrawRequest request;
    request.text = string;
    request.style.pixelSize = size;
    request.style.wrap = false;
    request.boxWidth = 400;
    request.boxHeight = 120;
    return request;
  }
  void Draw(const TextDrawRequest& request, float x = 10, float y = 10) {
    text.Draw(request, Affine2D::Translation(x, y));
    batch.Flush();
  }
};

TEST_F(TextRendererTest, GlyphsLandWhereSdlTtfDrawsTheWholeLine) {
  // A kerned pair, letters below the baseline, an accent above the capitals and a space, so errors
  // in pen position or ascent show in the box.
  const char* sample = "AVjg\u00c5y Hq";
  Draw(Request(sample));
  const SDL_Rect fromAtlas = canvas.InkedArea();

  canvas.Clear(0, 0, 0);
  // The reference: SDL_ttf renders the whole string at once, and it is copied to the same 10, 10
  // that Draw uses by default.
  SurfacePtr line(
      TTF_RenderUTF8_Blended(fonts.Get(Typeface::Sans, 32), sample, SDL_Color{255, 255, 255, 255}));
  ASSERT_TRUE(line);
  TexturePtr texture(SDL_CreateTextureFromSurface(canvas.renderer(), line.get()));
  SDL_Rect target{10, 10, line->w, line->h};
  SDL_RenderCopy(canvas.renderer(), texture.get(), nullptr, &target);
  const SDL_Rect fromLine = canvas.InkedArea();

  // Two blank canvases would also agree, both with an empty box, so there must be ink first.
  ASSERT_GT(fromAtlas.w, 0);
  EXPECT_NEAR(fromAtlas.x, fromLine.x, 1);
  EXPECT_NEAR(fromAtlas.y, fromLine.y, 1);
  EXPECT_NEAR(fromAtlas.w, fromLine.w, 3);
  EXPECT_NEAR(fromAtlas.h, fromLine.h, 1);
}

TEST_F(TextRendererTest, UnchangedTextIsLaidOutOnce) {
  auto request = Request("Gold: 25");
  for (int frame = 0; frame < 5; ++frame) {
    Draw(request);
    text.EndFrame();
  }
  EXPECT_EQ(text.layoutCount(), 1);
  const size_t glyphs = atlas.glyphCount();
  // The same characters in another order: a new string needs a new layout but no new glyph.
  Draw(Request("Gold: 52"));
  EXPECT_EQ(text.layoutCount(), 2);
  EXPECT_EQ(atlas.glyphCount(), glyphs);  // the same characters reuse their glyphs
}

TEST_F(TextRendererTest, LabelsNotDrawnForAWhileAreForgotten) {
  Draw(Request("once"));
  // Runs kFramesKept + 31 frames without drawing the label, well past the time it is kept.
  for (int frame = 0; frame <= TextRenderer::kFramesKept + 30; ++frame) text.EndFrame();
  EXPECT_EQ(text.cachedLabelCount(), 0u);
}

TEST_F(TextRendererTest, ChineseInALatinLabelFallsBackToTheCjkFace) {
  Draw(Request("\u6c49\u5b57"));
  const SDL_Rect inked = canvas.InkedArea();
  // At 32 pixels one character could not be this wide, so both must have been drawn.
  EXPECT_GT(inked.w, 40);
  EXPECT_EQ(fonts.FaceFor(Typeface::Sans, U'\u6c49', 32), Typeface::CjkJapanese);
  EXPECT_EQ(fonts.FaceFor(Typeface::Sans, U'\ud55c', 32), Typeface::CjkKorean);
  EXPECT_EQ(fonts.FaceFor(Typeface::Sans, U'\u0436', 32), Typeface::Sans);  // Cyrillic is in Noto Sans
  EXPECT_EQ(fonts.FaceFor(Typeface::Sans, U'\u015f', 32), Typeface::Sans);  // so is Turkish and Polish
}

TEST_F(TextRendererTest, ColourSpansTintTheirGlyphs) {
  auto request = Request("ab|RED");
  request.richText = true;
  Draw(request);
  // The limits leave out edge pixels blended with the black background and count those of nearly
  // full colour.
  const int red = canvas.CountPixels([](SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; });
  const int white = canvas.CountPixels([](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; });
  EXPECT_GT(red, 50);
  EXPECT_GT(white, 20);
}

TEST_F(TextRendererTest, OutlineSurroundsTheGlyphs) {
  auto request = Request("O");
  request.style.color = Color(1, 1, 1);
  request.outlineWidth = 3;
  request.outlineColor = Color(0, 0, 1);
  Draw(request);
  // Low red keeps the white fill of the letter out of the count.
  const int blue = canvas.CountPixels([](SDL_Color c) { return c.b > 200 && c.r < 60; });
  EXPECT_GT(blue, 60);
}

TEST_F(TextRendererTest, AlphaFadesTheLabel) {
  auto request = Request("I", 64);
  text.Draw(request, Affine2D::Translation(10, 10), Color(1, 1, 1, 0.5f));
  batch.Flush();
  int brightest = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 60; ++x) brightest = std::max<int>(brightest, canvas.At(x, y).r);
  }
  // White at half alpha over black gives about 255 * 0.5 = 128. The brightest pixel is taken
  // because the letter's edges are dimmer; at this size its stem has fully covered pixels.
  EXPECT_NEAR(brightest, 128, 6);
}

}  // namespace
}  // namespace engine::sdl
