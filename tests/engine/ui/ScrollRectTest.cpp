#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

// A bag window: a 400 x 300 view at (100, 100) on the screen over a list of ten 100-high buttons hung from
// its top, so the list starts at its first row and can scroll 700 down.
struct BagScene {
  UiScene ui;
  SceneObject& root = ui.Box("Bag", {100, 100, 400, 300});
  SceneObject& viewportObject = ui.Box("Viewport", {0, 0, 400, 300}, &root);
  SceneObject& contentObject = NewUiObject("Content", &viewportObject.transform());
  RectTransform& content = *RectTransform::Of(contentObject);
  ScrollRect& scroll = root.AddComponent<ScrollRect>();
  std::vector<Button*> rows;
  Journal clicks;

  BagScene() {
    viewportObject.AddComponent<Mask>();
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({400, 1000});
    content.SetAnchoredPosition({0, 0});
    for (int row = 0; row < 10; ++row) {
      const std::string name = "Row" + std::to_string(row);
      SceneObject& item =
          ui.Box(name, {0, 900.0f - 100.0f * static_cast<float>(row), 400, 100}, &contentObject);
      rows.push_back(&item.AddComponent<Button>());
      rows.back()->onClick.AddListener([this, name] { clicks.push_back(name); });
    }
    scroll.viewport = RectTransform::Of(viewportObject);
    scroll.content = &content;
    scroll.horizontal = true;
    scroll.vertical = true;
    scroll.scrollSensitivity = 50;
  }

  float scrolled() const { return content.anchoredPosition().y; }
  void Wheel(Vector2 at, Vector2 delta) {
    ui.events.SetPointer({at, true, false, false, false, delta});
    ui.test.Frame();
  }
  Journal TakeClicks() {
    Journal taken;
    taken.swap(clicks);
    return taken;
  }
};

TEST(ScrollRectTest, TheContentFollowsADragAndStopsAtItsEnds) {
  BagScene bag;
  bag.ui.PressAt({300, 200});
  bag.ui.MoveTo({300, 260});  // past the threshold: the drag begins here
  EXPECT_FLOAT_EQ(bag.scrolled(), 0);
  bag.ui.MoveTo({330, 360});
  EXPECT_FLOAT_EQ(bag.scrolled(), 100);
  EXPECT_FLOAT_EQ(bag.content.anchoredPosition().x, 0);  // as wide as the view: it does not move sideways
  EXPECT_TRUE(bag.scroll.dragging());
  bag.ui.MoveTo({300, 2000});  // far past the end: the last row sits at the view's bottom
  EXPECT_FLOAT_EQ(bag.scrolled(), 700);
  bag.ui.MoveTo({300, -5000});
  EXPECT_FLOAT_EQ(bag.scrolled(), 0);
  bag.ui.MoveTo({300, 310});
  bag.ui.ReleaseAt({300, 310});
  EXPECT_FLOAT_EQ(bag.scrolled(), 50);
  EXPECT_FALSE(bag.scroll.dragging());
  EXPECT_TRUE(bag.TakeClicks().empty());
}

TEST(ScrollRectTest, TheWheelMovesBySensitivityReferencePixelsANotch) {
  BagScene bag;
  bag.Wheel({300, 200}, {0, -1});  // toward the player: further down the list
  EXPECT_FLOAT_EQ(bag.scrolled(), 50);
  bag.Wheel({300, 200}, {0, -0.5f});
  EXPECT_FLOAT_EQ(bag.scrolled(), 75);
  bag.Wheel({300, 200}, {0, 3});  // back up, past the top
  EXPECT_FLOAT_EQ(bag.scrolled(), 0);
  bag.Wheel({900, 900}, {0, -1});  // not over the list
  EXPECT_FLOAT_EQ(bag.scrolled(), 0);
}

TEST(ScrollRectTest, ReferencePixelsAreCanvasUnitsWhateverTheScreenAndTheViewsScale) {
  BagScene bag;
  bag.ui.screen.SetSize({960, 540});  // the canvas at half scale: the view now covers (50, 50)-(250, 200)
  bag.viewportObject.transform().localScale = {2, 2, 1};
  bag.Wheel({150, 120}, {0, -1});
  // 50 canvas units are 25 units inside a view drawn twice as large.
  EXPECT_FLOAT_EQ(bag.scrolled(), 25);
}

TEST(ScrollRectTest, NormalizedPositionReadsAndSetsTheViewOnTheContent) {
  BagScene bag;
  EXPECT_FLOAT_EQ(bag.scroll.normalizedPosition().y, 1);  // at the top
  EXPECT_FLOAT_EQ(bag.scroll.normalizedPosition().x, 0);  // does not overflow sideways
  bag.scroll.SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(bag.scrolled(), 700);
  bag.scroll.SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(bag.scrolled(), 350);
  EXPECT_FLOAT_EQ(bag.scroll.normalizedPosition().y, 0.5f);
  bag.scroll.SetNormalizedPosition({0, 7});
  EXPECT_FLOAT_EQ(bag.scrolled(), 0);
  EXPECT_FLOAT_EQ(bag.content.anchoredPosition().x, 0);
}

TEST(ScrollRectTest, ContentSmallerThanTheViewDoesNotMove) {
  BagScene bag;
  bag.content.SetSizeDelta({300, 200});
  bag.ui.PressAt({200, 350});
  bag.ui.MoveTo({260, 250});
  bag.ui.MoveTo({300, 150});
  bag.ui.ReleaseAt({300, 150});
  bag.Wheel({200, 350}, {1, -2});
  bag.scroll.SetNormalizedPosition({1, 0});
  EXPECT_EQ(bag.content.anchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(bag.scroll.normalizedPosition(), Vector2(0, 0));
}

TEST(ScrollRectTest, AnAxisTurnedOffDoesNotScroll) {
  BagScene bag;
  bag.scroll.vertical = false;
  bag.ui.PressAt({300, 200});
  bag.ui.MoveTo({300, 300});
  bag.ui.ReleaseAt({300, 300});
  bag.Wheel({300, 200}, {0, -1});
  EXPECT_FLOAT_EQ(bag.scrolled(), 0);
}

TEST(ScrollRectTest, AHorizontalRowTakesTheWheelsVerticalTurn) {
  BagScene bag;
  bag.content.SetSizeDelta({1000, 300});
  bag.scroll.vertical = false;
  bag.Wheel({300, 200}, {0, -1});  // toward the player: further right along the row
  EXPECT_FLOAT_EQ(bag.content.anchoredPosition().x, -50);
  bag.ui.PressAt({300, 200});
  bag.ui.MoveTo({200, 200});
  bag.ui.MoveTo({100, 200});
  bag.ui.ReleaseAt({100, 200});
  EXPECT_FLOAT_EQ(bag.content.anchoredPosition().x, -150);
}

TEST(ScrollRectTest, ButtonsOnTheListClickWhenTappedAndScrollWhenDragged) {
  BagScene bag;
  bag.ui.ClickAt({300, 350});
  EXPECT_EQ(bag.TakeClicks(), (Journal{"Row0"}));
  bag.ui.PressAt({300, 350});
  bag.ui.MoveTo({300, 355});  // a shaky tap is still a tap
  bag.ui.ReleaseAt({300, 352});
  EXPECT_EQ(bag.TakeClicks(), (Journal{"Row0"}));

  bag.ui.PressAt({300, 250});  // on Row1, dragged up a row and let go over Row1 again
  bag.ui.MoveTo({300, 270});
  bag.ui.MoveTo({300, 370});
  EXPECT_FALSE(bag.rows[1]->isPointerDown());  // no longer pressed: the list took the pointer
  bag.ui.ReleaseAt({300, 370});
  EXPECT_FLOAT_EQ(bag.scrolled(), 100);
  EXPECT_TRUE(bag.TakeClicks().empty());
}

TEST(ScrollRectTest, RowsScrolledIntoTheViewTakeThePointerAndRowsOutsideDoNot) {
  BagScene bag;
  bag.ui.ClickAt({300, 50});  // Row3 lies there, below the view: masked away
  EXPECT_TRUE(bag.TakeClicks().empty());
  bag.Wheel({300, 200}, {0, -2});
  bag.ui.ClickAt({300, 150});
  EXPECT_EQ(bag.TakeClicks(), (Journal{"Row3"}));
}

TEST(ScrollRectTest, AListThatShrinksIsBroughtBackIntoTheView) {
  BagScene bag;
  bag.scroll.SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(bag.scrolled(), 700);
  bag.content.SetSizeDelta({400, 500});  // rows taken out of the bag
  bag.ui.test.Frame();
  EXPECT_FLOAT_EQ(bag.scrolled(), 200);
  bag.content.SetSizeDelta({400, 250});  // now it fits: back at the top, where it cannot scroll away
  bag.ui.test.Frame();
  EXPECT_FLOAT_EQ(bag.scrolled(), 0);
}

}  // namespace
