/*
 * Tests BuildUiDrawList, which turns the UI into one list of items per canvas: which graphics are
 * left out, in what order the others come, and which colour, scale, clip and rectangle an item
 * carries.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

std::vector<std::string> Names(const UiCanvasDraw& draw) {
  std::vector<std::string> names;
  for (const UiDrawItem& item : draw.items) names.push_back(item.graphic->gameObject().name);
  return names;
}

TEST(DrawListTest, ListsWhatIsShownInDrawingOrder) {
  UiScene scene;
  SceneObject& panel = scene.Box("Panel", {0, 0, 400, 400});
  scene.Box("Child", {0, 0, 100, 100}, &panel);
  scene.Box("Hidden", {0, 0, 100, 100}).SetActive(false);
  scene.Box("Clear", {0, 0, 100, 100}).GetComponent<Image>()->color = Color::Clear();
  Text& label = scene.Box("Label", {0, 0, 100, 100}, nullptr, false).AddComponent<Text>();
  label.text = "Hi";
  scene.Box("EmptyLabel", {0, 0, 100, 100}, nullptr, false).AddComponent<Text>();
  // A parent comes before its children, and siblings follow in the order they were made. The
  // inactive box, the image with zero alpha and the text without content drop out.
  const auto draws = BuildUiDrawList(scene.screen);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(Names(draws[0]), (std::vector<std::string>{"Panel", "Child", "Label"}));
}

TEST(DrawListTest, GroupAlphaTintAndMaskClipReachTheItems) {
  UiScene scene;
  SceneObject& window = scene.Box("Window", {100, 100, 200, 200});
  window.AddComponent<CanvasGroup>().alpha = 0.5f;
  window.AddComponent<Mask>().showMaskGraphic = false;
  SceneObject& icon = scene.Box("Icon", {150, 150, 100, 100}, &window);
  icon.GetComponent<Image>()->color = Color{1, 1, 1, 0.8f};
  icon.GetComponent<Image>()->tint = Color{0.5f, 0.5f, 0.5f, 1};
  // This halves the canvas scale, so canvas units and screen pixels differ in the checks below.
  scene.screen.SetSize({960, 540});
  const auto draws = BuildUiDrawList(scene.screen);
  ASSERT_EQ(draws[0].items.size(), 1u);  // the mask's own graphic is not shown
  const UiDrawItem& item = draws[0].items[0];
  EXPECT_EQ(item.graphic->gameObject().name, "Icon");
  EXPECT_FLOAT_EQ(item.color.r, 0.5f);
  // The alphas multiply: 0.8 from the colour, 1 from the tint and 0.5 from the window's group give
  // 0.4.
  EXPECT_FLOAT_EQ(item.color.a, 0.4f);
  EXPECT_FLOAT_EQ(item.pixelScale, 0.5f);
  ASSERT_TRUE(item.clip.has_value());
  // The clip is the window's rectangle in pixels, 100 and 200 units halved. The icon is placed
  // relative to the window, so it starts at (100 + 150) * 0.5 = 125.
  EXPECT_EQ(*item.clip, (UiRect{50, 50, 100, 100}));
  EXPECT_EQ(item.screenRect, (UiRect{125, 125, 50, 50}));
}

}  // namespace
