/*
 * Checks how sliders and dropdowns turn set values and pointer input into a stored value, a change
 * event and a visible state. Two scene types build one widget each and record what its
 * onValueChanged raises in a list, so a test can compare both the value and the exact events.
 * Parameterised cases cover clamping and unchanged values, and the remaining tests press, drag and
 * click at screen positions. The widgets' rectangles, given in the scene types, are what the
 * expected numbers are worked out from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::testing;

namespace {

// The slider spans x from 100 to 500 and y from 100 to 140, with its default range of 0 to 1. Its
// listener appends to changes through the captured this, so the scene must stay where it was
// built.
struct SliderScene : UiScene {
  Slider& slider;
  std::vector<float> changes;
  SliderScene() : slider(Box("Slider", {100, 100, 400, 40}).AddComponent<Slider>()) {
    slider.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
};

struct SliderCase {
  const char* what;
  float start;
  float set;
  float expectedValue;
  // Whether SetValue is to raise exactly one event; otherwise it must raise none.
  bool raises;
};

class SliderChangeRule : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderChangeRule, RaisesOnlyWhenTheValueChanges) {
  SliderScene scene;
  // Sets the starting value silently, so that the recorded events come from SetValue alone.
  scene.slider.SetValueWithoutNotify(GetParam().start);
  scene.slider.SetValue(GetParam().set);
  EXPECT_FLOAT_EQ(scene.slider.value(), GetParam().expectedValue) << GetParam().what;
  EXPECT_EQ(scene.changes.size(), GetParam().raises ? 1u : 0u) << GetParam().what;
  if (GetParam().raises) {
    EXPECT_FLOAT_EQ(scene.changes[0], GetParam().expectedValue);
  }
}

// The comparison is made after clamping: 4 set on a slider already at 1 becomes 1, which is no
// change and raises nothing. Not a number cannot be clamped, so the old 0.5 stays.
INSTANTIATE_TEST_SUITE_P(Cases, SliderChangeRule,
                         ::testing::Values(SliderCase{"a new value", 0.2f, 0.3f, 0.3f, true},
                                           SliderCase{"the same value", 0.3f, 0.3f, 0.3f, false},
                                           SliderCase{"above the range is the maximum", 0.2f, 4, 1, true},
                                           SliderCase{"above the range at the maximum already", 1, 4, 1,
                                                      false},
                                           SliderCase{"below the range is the minimum", 0.5f, -1, 0, true},
                                           SliderCase{"not a number is refused", 0.5f,
                                                      std::numeric_limits<float>::quiet_NaN(), 0.5f, false}));

TEST(SliderTest, SetValueWithoutNotifyNeverRaises) {
  SliderScene scene;
  scene.slider.SetValueWithoutNotify(0.7f);
  EXPECT_FLOAT_EQ(scene.slider.value(), 0.7f);
  EXPECT_TRUE(scene.changes.empty());
}

TEST(SliderTest, WholeNumbersRoundAndARangeChangeClampsTheValue) {
  SliderScene scene;
  scene.slider.SetRange(0, 10);
  scene.slider.SetWholeNumbers(true);
  // With whole numbers on, 3.6 is rounded to 4 before it is stored and raised.
  scene.slider.SetValue(3.6f);
  EXPECT_FLOAT_EQ(scene.slider.value(), 4);
  scene.slider.SetValue(4.2f);  // rounds to what it already is
  EXPECT_EQ(scene.changes, (std::vector<float>{4}));
  // The held 4 no longer fits the range, so it drops to 2, and this counts as a change that
  // listeners hear of.
  scene.slider.SetMaxValue(2);
  EXPECT_FLOAT_EQ(scene.slider.value(), 2);
  EXPECT_EQ(scene.changes, (std::vector<float>{4, 2}));
}

TEST(SliderTest, NotANumberIsLogged) {
  SliderScene scene;
  scene.slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  // The message names the slider by its path in the scene.
  EXPECT_TRUE(Log::Contains("slider 'Canvas/Slider'"));
}

TEST(SliderTest, PressingAndDraggingFollowThePointer) {
  SliderScene scene;
  // The value is the share of the width to the left of the pointer: (400 - 100) / 400 = 0.75.
  scene.PressAt({400, 120});  // three quarters along
  EXPECT_FLOAT_EQ(scene.slider.value(), 0.75f);
  scene.MoveTo({200, 120});
  EXPECT_FLOAT_EQ(scene.slider.value(), 0.25f);
  // The share would be (0 - 100) / 400 = -0.25, which clamps to 0; a drag goes on outside the
  // slider's own rectangle.
  scene.MoveTo({0, 120});  // past the end
  EXPECT_FLOAT_EQ(scene.slider.value(), 0);
  scene.ReleaseAt({0, 120});
  scene.MoveTo({400, 120});  // released: moving does nothing
  EXPECT_EQ(scene.changes, (std::vector<float>{0.75f, 0.25f, 0}));
}

TEST(SliderTest, ANonInteractableSliderIgnoresThePointer) {
  SliderScene scene;
  scene.slider.SetInteractable(false);
  scene.PressAt({400, 120});
  // The same press gives 0.75 on an interactable slider, so 0 shows that it was ignored.
  EXPECT_FLOAT_EQ(scene.slider.value(), 0);
}

TEST(SliderTest, FillAndHandleFollowTheValue) {
  SliderScene scene;
  // The fill has no size of its own, so its width on screen comes from its anchors alone: half of
  // the slider's 400 is 200.
  SceneObject& fill = scene.Box("Fill", {0, 0, 0, 0}, scene.canvasObject.Find("Slider"));
  SceneObject& handle = scene.Box("Handle", {0, 0, 20, 40}, scene.canvasObject.Find("Slider"));
  scene.slider.fillRect = RectTransform::Of(fill);
  scene.slider.handleRect = RectTransform::Of(handle);
  scene.slider.SetValue(0.5f);
  EXPECT_EQ(RectTransform::Of(fill)->anchorMax(), (Vector2{0.5f, 1}));
  EXPECT_FLOAT_EQ(RectTransform::Of(fill)->ScreenRect().width, 200);
  // The handle keeps its size and is moved by its anchors, which sit at the value's share of the
  // width.
  EXPECT_EQ(RectTransform::Of(handle)->anchorMin(), (Vector2{0.5f, 0}));
}

// --- dropdown ---

struct DropdownScene : UiScene {
  Dropdown& dropdown;
  Text& caption;
  std::vector<int> changes;
  // Members are initialised in the order they are declared, so dropdown must stay declared before
  // caption: the label is created under the "Languages" object that the first initialiser makes.
  DropdownScene()
      : dropdown(Box("Languages", {800, 500, 300, 50}).AddComponent<Dropdown>()),
        caption(Box("Label", {0, 0, 300, 50}, canvasObject.Find("Languages"), false).AddComponent<Text>()) {
    // The label lies over the whole dropdown; with this off it does not catch the pointer itself.
    caption.raycastTarget = false;
    dropdown.captionText = &caption;
    dropdown.AddOptions({"English", "Russian", "Chinese", "Spanish"});
    dropdown.onValueChanged.AddListener([this](int v) { changes.push_back(v); });
  }
};

struct DropdownCase {
  const char* what;
  int start;
  int set;
  int expectedValue;
  bool raises;
  // Independent of raises: an index out of range is logged even when clamping leaves the value as
  // it was.
  bool warns;
};

class DropdownChangeRule : public ::testing::TestWithParam<DropdownCase> {};

TEST_P(DropdownChangeRule, ClampsAndRaisesOnlyWhenTheValueChanges) {
  DropdownScene scene;
  scene.dropdown.SetValueWithoutNotify(GetParam().start);
  // Empties the log so that a warning found below was written by SetValue and not during the
  // setup.
  Log::Clear();
  scene.dropdown.SetValue(GetParam().set);
  EXPECT_EQ(scene.dropdown.value(), GetParam().expectedValue) << GetParam().what;
  EXPECT_EQ(scene.changes.size(), GetParam().raises ? 1u : 0u) << GetParam().what;
  EXPECT_EQ(Log::Contains("has no option"), GetParam().warns) << GetParam().what;
  // The caption must match the clamped value in every case, also where no event was raised.
  EXPECT_EQ(scene.caption.text, scene.dropdown.options[GetParam().expectedValue].text);
}

// There are four options, so the last index is 3: a request for 15 becomes 3 and one for -3
// becomes 0, both with a warning.
INSTANTIATE_TEST_SUITE_P(Cases, DropdownChangeRule,
                         ::testing::Values(DropdownCase{"a new index", 0, 2, 2, true, false},
                                           DropdownCase{"the same index", 2, 2, 2, false, false},
                                           DropdownCase{"past the last is the last", 0, 15, 3, true, true},
                                           DropdownCase{"past the last at the last already", 3, 15, 3, false,
                                                        true},
                                           DropdownCase{"below zero is the first", 2, -3, 0, true, true}));

TEST(DropdownTest, RefreshShownValueAndClearOptions) {
  DropdownScene scene;
  scene.dropdown.SetValueWithoutNotify(1);
  EXPECT_EQ(scene.caption.text, "Russian");
  scene.dropdown.options[1].text = "Русский";
  // The option's text was changed in place, and this brings the caption into line with it.
  scene.dropdown.RefreshShownValue();
  EXPECT_EQ(scene.caption.text, "Русский");
  // Takes the value from 1 back to 0 and empties the caption, all without an event.
  scene.dropdown.ClearOptions();
  EXPECT_EQ(scene.dropdown.value(), 0);
  EXPECT_EQ(scene.caption.text, "");
  EXPECT_TRUE(scene.changes.empty());
  scene.dropdown.SetValue(0);  // no options: stays 0, nothing raised
  EXPECT_TRUE(scene.changes.empty());
}

TEST(DropdownTest, AClickOpensTheListAndAnItemChoosesAndCloses) {
  DropdownScene scene;
  // Inside the dropdown, which covers x 800 to 1100 and y 500 to 550.
  scene.ClickAt({900, 520});
  ASSERT_TRUE(scene.dropdown.IsExpanded());
  SceneObject* list = scene.dropdown.list();
  ASSERT_EQ(list->childCount(), 4);
  EXPECT_EQ(list->GetChild(2)->name, "Item 2: Chinese");
  // Items hang below the dropdown, one dropdown height each.
  const UiRect third = RectTransform::Of(*list->GetChild(2))->ScreenRect();
  // y grows upwards and a rectangle's y is its lower edge, so the item at index 2 ends three
  // heights of 50 below the dropdown, at 350.
  EXPECT_FLOAT_EQ(third.y, 500 - 3 * 50);
  EXPECT_FLOAT_EQ(third.x, 800);
  scene.ClickAt(third.center());
  EXPECT_EQ(scene.dropdown.value(), 2);
  EXPECT_EQ(scene.changes, (std::vector<int>{2}));
  EXPECT_EQ(scene.caption.text, "Chinese");
  EXPECT_FALSE(scene.dropdown.IsExpanded());
  // IsExpanded turns false at once, while the list object is looked for only after a further
  // frame.
  scene.test.Frame();
  EXPECT_EQ(scene.canvasObject.Find("Dropdown List"), nullptr);
  // Choosing the shown option again raises nothing.
  scene.ClickAt({900, 520});
  // The list is asked for anew because the earlier one is gone; the pointer taken above must not
  // be used for this second opening.
  scene.ClickAt(RectTransform::Of(*scene.dropdown.list()->GetChild(2))->ScreenRect().center());
  EXPECT_EQ(scene.changes, (std::vector<int>{2}));
}

TEST(DropdownTest, AClickBesideTheOpenListClosesItAndReachesNothingBelow) {
  DropdownScene scene;
  int clicks = 0;
  SceneObject& other = scene.Box("Other", {0, 0, 200, 200});
  other.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  scene.ClickAt({900, 520});
  ASSERT_TRUE(scene.dropdown.IsExpanded());
  // The point lies on the other button and outside both dropdown and list. The open list takes
  // this click for closing, so the button does not count it.
  scene.ClickAt({100, 100});
  EXPECT_FALSE(scene.dropdown.IsExpanded());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(scene.changes.empty());
}

TEST(DropdownTest, TheListOpensAboveWhenThereIsNoRoomBelow) {
  DropdownScene scene;
  // Four items need 200 units, and only 60 are left below the dropdown now.
  RectTransform::Of(*scene.canvasObject.Find("Languages"))->SetAnchoredPosition({800, 60});
  scene.dropdown.Show();
  const UiRect first = RectTransform::Of(*scene.dropdown.list()->GetChild(0))->ScreenRect();
  // Above the dropdown, whose top is at 60 + 50 = 110, the items still run from top to bottom. The
  // first is therefore the highest, with three others beneath it, and starts at 260.
  EXPECT_FLOAT_EQ(first.y, 110 + 3 * 50);
}

TEST(DropdownTest, ANonInteractableDropdownDoesNotOpen) {
  DropdownScene scene;
  scene.dropdown.SetInteractable(false);
  scene.ClickAt({900, 520});
  EXPECT_FALSE(scene.dropdown.IsExpanded());
}

TEST(DropdownTest, HidingTheDropdownClosesItsList) {
  DropdownScene scene;
  scene.dropdown.Show();
  // Deactivating the object must close the list too, as the list would otherwise stay open without
  // its dropdown.
  scene.canvasObject.Find("Languages")->SetActive(false);
  EXPECT_FALSE(scene.dropdown.IsExpanded());
}

}  // namespace
