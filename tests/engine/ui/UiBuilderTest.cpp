/*
 * Checks the builder helpers one by one: where boxes and layouts land, which parts stop the
 * pointer, and how a button shows and reports a click. The tests build straight into a TestWorld
 * without registering a scene, and the layout tests need no world at all. Expected positions are
 * written out as numbers for a 1920 x 1080 screen, so a changed default size, anchor or pivot
 * shows up here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/TestPlayer.h"
#include "engine/backend/headless/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiScreen.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Stands in for a screen's controller: one operation without an argument and one with, the two
// shapes AddButton accepts here.
class Counter : public Behaviour<Counter> {
 public:
  std::vector<int> chosen;
  int plays = 0;
  void Play() { ++plays; }
  void Choose(int slot) { chosen.push_back(slot); }
};

UiRect ScreenRectOf(const Component& part) {
  return RectTransform::Of(part.gameObject())->ScreenRect();
}

// Box offsets count y downwards from the anchor, while screen rectangles count it upwards from the
// bottom left. Unless WithPivot says otherwise, the box's pivot is the same point as its anchor.
TEST(UiBuilderTest, BoxesHangFromTheirAnchorInReadingCoordinates) {
  TestWorld test;
  Canvas& canvas = AddCanvas("Canvas");
  struct Case {
    const char* name;
    Box box;
    UiRect onScreen;  // pixels from the bottom left, as the screen counts them
  };
  // Top left: y is 1080 - 20 - 50 = 1010. Top right: x is 1920 - 20 - 64 = 1836, so a negative
  // offset moves in from the right edge. Below the centre: the middle is at 540 - 200 = 340, and
  // half the height of 240 less gives 220. With the pivot at its top left, the box starts at x 960
  // and hangs down from 540 to 440.
  const std::vector<Case> cases = {
      {"top left", At(Anchor::TopLeft, {10, 20}, {100, 50}), {10, 1010, 100, 50}},
      {"top right, 20 in", At(Anchor::TopRight, {-20, 20}, {64, 64}), {1836, 996, 64, 64}},
      {"below the centre", At(Anchor::Center, {0, 200}, {170, 240}), {875, 220, 170, 240}},
      {"above the bottom", At(Anchor::Bottom, {0, -30}, {400, 60}), {760, 30, 400, 60}},
      {"pivot moved",
       At(Anchor::Center, {0, 0}, {100, 100}).WithPivot(Anchor::TopLeft),
       {960, 440, 100, 100}},
      {"fill with a margin", Fill(10), {10, 10, 1900, 1060}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RectTransform::Of(AddBox(canvas, c.name, c.box))->ScreenRect(), c.onScreen);
  }
}

TEST(UiBuilderTest, RowsColumnsAndGridsStepByTheBoxAndTheGap) {
  const Box card = At(Anchor::Center, {0, 300}, {170, 240});
  // The step is 170 + 28 = 198 and the row is centred on the card's own position, so five cards
  // run from -396 to 396 with the middle one at 0.
  const Layout cards = CenteredRow(card, 28, 5);
  EXPECT_EQ(cards[0].position, Vector2(-396, 300));
  EXPECT_EQ(cards[2].position, Vector2(0, 300));
  EXPECT_EQ(cards[4].position, Vector2(396, 300));
  EXPECT_EQ(cards[4].size, card.size);

  const Box cell = At(Anchor::TopLeft, {40, 100}, {80, 80});
  // Row and Column start at the given box and take no count: 40 + 3 * 90 = 310 across, 100 + 2 *
  // 90 = 280 down.
  EXPECT_EQ(Row(cell, 10)[3].position, Vector2(310, 100));
  EXPECT_EQ(Column(cell, 10)[2].position, Vector2(40, 280));
  // Three columns, filled row by row. Index 4 is column 1 of row 1: x is 40 + 90 = 130 and y is
  // 100 + 100 = 200, the gaps being 10 across and 20 down.
  const Layout grid = Grid(cell, {10, 20}, 3);
  EXPECT_EQ(grid[2].position, Vector2(220, 100));
  EXPECT_EQ(grid[4].position, Vector2(130, 200));  // second row, second column
}

TEST(UiBuilderTest, LabelsIconsAndBarFillsLetThePointerThroughPanelsSlotsAndButtonsTakeIt) {
  TestWorld test;
  Canvas& canvas = AddCanvas("Canvas");
  Counter& counter = NewObject("Counter").AddComponent<Counter>();
  const Box box = At(Anchor::Center, {0, 0}, {100, 100});
  EXPECT_FALSE(AddLabel(canvas, "Label", box, "57", TextStyle()).raycastTarget);
  EXPECT_FALSE(AddIcon(canvas, "Icon", box, "Dice/plus").raycastTarget);
  EXPECT_TRUE(AddPanel(canvas, "Panel", box, Color::Black()).raycastTarget);
  EXPECT_TRUE(AddSlot(canvas, "Slot", box, Color::White()).raycastTarget);
  Button& button = AddButton(canvas, "Play", box, ButtonLook(), counter, &Counter::Play);
  // The graphic that takes the pointer is the button's target graphic, the same one that shows the
  // tints.
  EXPECT_TRUE(button.targetGraphic->raycastTarget);

  // An inset of 4 on each side leaves 292 x 22 of the 300 x 30 frame for both fills.
  const Bar bar = AddBar(canvas, "Life", At(Anchor::Top, {0, 40}, {300, 30}), BarLook().Inset(4));
  EXPECT_FALSE(bar.frame.raycastTarget);
  EXPECT_EQ(bar.back.gameObject().name, "Back");
  EXPECT_EQ(bar.front.gameObject().name, "Front");
  EXPECT_EQ(bar.back.gameObject().transform().GetSiblingIndex(), 0);  // the front is drawn over the back
  for (const Image* fill : {&bar.back, &bar.front}) {
    EXPECT_EQ(fill->type, ImageType::Filled);
    EXPECT_EQ(fill->fillMethod, FillMethod::Horizontal);
    // A new bar is full until its owner sets an amount.
    EXPECT_EQ(fill->fillAmount(), 1);
    EXPECT_FALSE(fill->raycastTarget);
    EXPECT_EQ(ScreenRectOf(*fill).size(), Vector2(292, 22));
  }
}

TEST(UiBuilderTest, AButtonTintsOnHoverAndPressAndCallsItsOperationWithItsArgument) {
  TestWorld test(TestWorldOptions::Flow());
  TestPlayer player(test);
  Canvas& canvas = AddCanvas("Canvas");
  Counter& counter = NewObject("Counter").AddComponent<Counter>();
  const ButtonLook look =
      ButtonLook().Face(Color(0.5f, 0.4f, 0.3f)).Tints(Color(1.2f, 1.2f, 1.2f), Color(0.7f, 0.7f, 0.7f));
  Button& slot =
      AddButton(canvas, "Slot2", At(Anchor::Center, {0, 0}, {96, 96}), look, counter, &Counter::Choose, 2);
  // Fill() stretches the label over the whole button, so this works only because labels are not
  // raycast targets.
  AddLabel(slot, "Cost", Fill(), "3", TextStyle());  // a label on the button does not stand in its way
  // Hover and press change the tint alone; the face colour stays as the look gave it.
  const Graphic& face = *slot.targetGraphic;
  EXPECT_EQ(face.color, Color(0.5f, 0.4f, 0.3f));

  player.MoveTo(slot.gameObject());
  EXPECT_EQ(face.tint, Color(1.2f, 1.2f, 1.2f));
  player.Press();
  EXPECT_EQ(face.tint, Color(0.7f, 0.7f, 0.7f));
  player.Release();
  // The pointer is still over the button after the release, so it returns to the hover tint and
  // not to the plain one.
  EXPECT_EQ(face.tint, Color(1.2f, 1.2f, 1.2f));
  player.Click(slot.gameObject());  // the label lies over its centre
  // One 2 comes from the separate press and release above, the other from Click.
  EXPECT_EQ(counter.chosen, (std::vector<int>{2, 2}));
}

}  // namespace
