/*
 * Builds small scenes with the scene kit's helpers and checks the labels, dice and windows that
 * come out. The fixture loads the game's own localization sheets, and a test stores the player's
 * language before it builds, so that the texts and fonts follow that choice. Dice are made from
 * one template, then given a type and a value, and show them after Refresh. The localization state
 * is shared by the whole process, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../GameTestSupport.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dice.h"
#include "Scripts/Help/StoredKeys.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiWindow.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Gives every field a prefix of its own, so a result shows which field it came from: the sprite
// "Dice/plus3" can only stem from images. The three colours differ for the same reason. The names
// use real sheet keys, because the tests expect translated names.
DieViewSettings Settings() {
  DieViewSettings settings;
  settings.nameDices = PerKind("Localization.diceName_");
  settings.discDices = PerKind("description ");
  settings.nameDicesWithoutColor = PerKind("plain ");
  settings.images = PerKind("Dice/");
  settings.colorPlus = Color(0, 1, 0);
  settings.colorMinus = Color(1, 0, 0);
  settings.colorBonus = Color(0.5f, 0.5f, 0.5f);
  return settings;
}

// The game's sheets, in the language the player stored.
struct SceneKitTest : ::testing::Test {
  GameTestWorld game;

  void SetUp() override {
    Localization::Reset();
    Localization::LoadFolder(std::filesystem::path(HALVANE_ASSET_DIR) / "localization");
  }
  void TearDown() override { Localization::Reset(); }
  // Only writes the stored choice and does not call Localization::SetLanguage. Call it before
  // building.
  void Speak(const std::string& language) { StoredKeys::Set(StoredKeys::Language, language); }
};

TEST_F(SceneKitTest, ATranslatedLabelShowsItsKeyInThePlayersLanguageAndFont) {
  struct Case {
    const char* language;
    const char* text;
    const char* font;
  };
  // The font is part of each case because Korean and Japanese each expect a CJK font of their own,
  // while German and Russian share one.
  for (Case c : {Case{"German", "Einstellungen", "NotoSans"}, Case{"Russian", "Настройки", "NotoSans"},
                 Case{"Korean", "설정", "NotoSansCJK-kr"}, Case{"Japanese", "設定", "NotoSansCJK-jp"}}) {
    SCOPED_TRACE(c.language);
    Speak(c.language);
    Text* label = nullptr;
    Text* gold = nullptr;
    game.Build([&](Scene&) {
      Canvas& canvas = AddCanvas("Canvas");
      label =
          &AddTranslatedLabel(canvas, "Title", At(Anchor::Top, {0, 40}, {600, 80}), "Settings", TextStyle());
      // A value label shows its text as given, with no lookup in the sheets, but still needs the
      // language's font.
      gold = &AddValueLabel(canvas, "Gold", At(Anchor::TopLeft, {40, 20}, {200, 60}), "57", TextStyle());
    });
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->font, c.font);
    // A label that took the pointer would block whatever lies beneath it.
    EXPECT_FALSE(label->raycastTarget);
    EXPECT_EQ(gold->text, "57");
    EXPECT_EQ(gold->font, c.font);
  }
}

TEST_F(SceneKitTest, TheDieViewTemplateWiresEveryPartOfTheDie) {
  Speak("English");
  PrefabHandle dieView = DieViewTemplate(Settings());
  Dice* die = nullptr;
  game.Build([&](Scene&) {
    Canvas& canvas = AddCanvas("Canvas");
    // The slot is only a parent with a place and a size; the die hangs under it as "Die", which
    // gives the path checked below.
    die = Instantiate(
              *dieView,
              &AddSlot(canvas, "Slot", At(Anchor::Center, {0, 0}, {96, 96}), Color::White()).transform())
              .GetComponent<Dice>();
  });
  SceneObject& view = die->gameObject();
  EXPECT_EQ(view.Path(), "Canvas/Slot/Die");
  EXPECT_TRUE(view.GetComponent<Image>()->raycastTarget);  // the face is what the pointer drags
  // The die's references must point into this very copy, so they are compared with the parts found
  // by name under it.
  EXPECT_EQ(die->valueTxt.get(), view.Find("Value")->GetComponent<Text>());
  EXPECT_EQ(die->valueTxtLeft.get(), view.Find("Left")->GetComponent<Text>());
  EXPECT_EQ(die->valueTxtRight.get(), view.Find("Right")->GetComponent<Text>());
  EXPECT_EQ(die->iconImage.get(), view.Find("Icon")->GetComponent<Image>());
  // The parts lie over the face or near it, so they must let the pointer through, or a drag begun
  // on the number would miss the die.
  for (const char* part : {"Value", "Left", "Right", "Icon", "Cost"}) {
    EXPECT_FALSE(view.Find(part)->GetComponent<Graphic>()->raycastTarget) << part;
  }

  // Type and value are plain fields, and the view follows at Refresh. A plus3 at 5 shows its
  // neighbours 4 and 6 at the sides and takes the colour for plus.
  die->diceType = DiceType::plus3;
  die->value = 5;
  die->Refresh();
  EXPECT_EQ(die->valueTxt->text, "5");
  EXPECT_EQ(die->valueTxtLeft->text, "4");
  EXPECT_EQ(die->valueTxtRight->text, "6");
  EXPECT_EQ(die->valueTxt->color, Color(0, 1, 0));
  EXPECT_EQ(die->iconImage->sprite, "Dice/plus3");
  EXPECT_EQ(die->curName, "Triple\nPlus");
  // The cost label hangs under the face.
  const UiRect face = RectTransform::Of(view)->ScreenRect();
  // Screen y grows upwards, so below the face means that the label's top is no higher than the
  // face's bottom edge.
  EXPECT_LE(RectTransform::Of(*view.Find("Cost"))->ScreenRect().yMax(), face.yMin());
}

// The reward and deck windows are built hidden and filled in before they are first shown: their dice must
// be set up (names translated) by then.
TEST_F(SceneKitTest, ADieInAWindowBuiltHiddenIsSetUpBeforeItIsFirstShown) {
  Speak("German");
  Localization::SetLanguage("German");  // as the menu leaves it at launch
  PrefabHandle dieView = DieViewTemplate(Settings());
  UiWindow* window = nullptr;
  Dice* built = nullptr;
  Text* title = nullptr;
  game.Build([&](Scene&) {
    Canvas& canvas = AddCanvas("Canvas");
    window = &AddWindow(canvas, "Reward", At(Anchor::Center, {0, 0}, {1100, 700}), WindowLook());
    title = &AddTranslatedLabel(*window->panel, "Title", At(Anchor::Top, {0, 30}, {800, 80}), "Settings",
                                TextStyle());
    built = Instantiate(*dieView, &window->panel->transform()).GetComponent<Dice>();
  });
  // One frame passes with the window still hidden. The first die was made during the build and the
  // second joins a running scene, so both ways into a hidden window are covered.
  game.test.Frame();
  Dice* added = Instantiate(*dieView, &window->panel->transform()).GetComponent<Dice>();
  for (Dice* die : {built, added}) {
    die->diceType = DiceType::diamondsToSpades;
    // Refresh is called while the window is closed, so the translated name cannot depend on the
    // die having been shown.
    die->Refresh();
    EXPECT_EQ(die->curName, "Karo\nzu Pik");
  }
  window->Open();
  game.test.Frame();
  EXPECT_EQ(title->text, "Einstellungen");
  // Opening the window and running a frame must not undo the name set while it was hidden.
  EXPECT_EQ(built->curName, "Karo\nzu Pik");
}

}  // namespace
