// Labels fitted with the real font metrics, without a display: the lines a label resolves are the lines the
// drawing lays out, and they stay inside the label's box.
#include <gtest/gtest.h>

#include <memory>

#include "SoftwareCanvas.h"
#include "engine/backend/sdl/FontMetrics.h"
#include "engine/backend/sdl/LabelRuns.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasuring.h"
#include "engine/ui/UiObjects.h"

namespace engine::sdl {
namespace {

constexpr float kBoxWidth = 300;
constexpr float kBoxHeight = 90;
constexpr int kLeft = 60;
constexpr int kTop = 60;

class LabelFitTest : public ::testing::Test {
 protected:
  testing::SoftwareCanvas canvas{420, 220};
  FontCache fonts;
  GlyphAtlas atlas{canvas.renderer(), 1024};
  GeometryBatch batch{canvas.renderer()};
  TextRenderer renderer{fonts, atlas, batch};
  FontMetrics metrics{fonts};
  World world;

  ui::Text& Label(const std::string& text) {
    SceneObject& object = ui::NewUiObject("Label");
    ui::RectTransform::Of(object)->SetSizeDelta({kBoxWidth, kBoxHeight});
    ui::Text& label = object.AddComponent<ui::Text>();
    label.text = text;
    label.fontSize = 32;
    return label;
  }

  // Draws the resolved lines as the UI pass does and returns the inked area.
  SDL_Rect Draw(const ui::ResolvedText& resolved) {
    canvas.Clear(0, 0, 0);
    TextDrawRequest request;
    request.runs = LabelRuns(resolved);
    request.style.pixelSize = resolved.fontSize;
    request.style.wrap = false;
    request.boxWidth = kBoxWidth;
    request.boxHeight = kBoxHeight;
    renderer.Draw(request, Affine2D::Translation(kLeft, kTop));
    batch.Flush();
    return canvas.InkedArea();
  }
};

TEST_F(LabelFitTest, ALongLabelShrinksAndWrapsIntoItsBoxWithTheRealFonts) {
  ui::TextMeasuring::Of(world).Install(std::make_unique<SdlTextMeasurer>(fonts));
  for (const char* text :
       {"Belegt zu Beginn jedes deiner Züge alle Gegner mit drei Gift (Giftschadensverstärkung)",
        "Накладывает 3 яда на всех врагов в начале каждого вашего хода до конца боя",
        "あなたの各ターンの開始時に、すべての敵に毒を3付与し、その効果は戦闘の終わりまで続く"}) {
    ui::Text& label = Label(text);
    label.overflow = ui::TextOverflow::Overflow;
    label.wrap = false;
    EXPECT_GT(label.Resolve(1).size.x, kBoxWidth) << text;  // far too long for one line at its size

    label.overflow = ui::TextOverflow::Shrink;
    label.wrap = true;
    const ui::ResolvedText& resolved = label.Resolve(1);
    EXPECT_TRUE(resolved.fits) << text;
    EXPECT_FALSE(resolved.cut) << text;
    EXPECT_LT(resolved.fontSize, 32) << text;
    EXPECT_GT(resolved.lines.size(), 1u) << text;

    // The drawing's own layout of those lines: the same lines, inside the box.
    TextLayoutStyle style;
    style.pixelSize = resolved.fontSize;
    style.wrap = false;
    const TextLayout layout = LayOutText(LabelRuns(resolved), style, kBoxWidth, kBoxHeight, metrics);
    EXPECT_EQ(layout.lineCount, static_cast<int>(resolved.lines.size())) << text;
    EXPECT_LE(layout.width, kBoxWidth) << text;
    EXPECT_LE(layout.height, kBoxHeight) << text;
    EXPECT_FLOAT_EQ(layout.width, resolved.size.x) << text;

    const SDL_Rect ink = Draw(resolved);
    ASSERT_GT(ink.w, 0) << text;
    EXPECT_GE(ink.x, kLeft - 1) << text;
    EXPECT_LE(ink.x + ink.w, kLeft + static_cast<int>(kBoxWidth) + 1) << text;
    EXPECT_GE(ink.y, kTop - 1) << text;
    EXPECT_LE(ink.y + ink.h, kTop + static_cast<int>(kBoxHeight) + 1) << text;
  }
}

}  // namespace
}  // namespace engine::sdl
