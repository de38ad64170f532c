/*
 * Checks how a label's key turns into text and font in the chosen language. The fixture writes a
 * small sheet into the test's data folder and points Localization at it; a test then sets the
 * stored or the device language and builds the label last, because the translation happens as the
 * scene wakes. Localization is shared by the whole process, so the fixture resets it before and
 * after each test. The closing test does without the fixture and lets a component start the save
 * store.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../GameTestSupport.h"
#include "Scripts/Help/ChangeFont.h"
#include "Scripts/Help/SaveStoreManager.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Help/Translate.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/PlatformService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"

using namespace engine;

namespace {

// The first column is the key and the twelve after it are languages in the header's order, so each
// row needs thirteen fields. The pieces of the second row join into one line whose key is "Two
// lines".
const char* kSheet =
    "Key;English;Russian;Chinese;Spanish;Portuguese;French;German;Turkish;Japanese;Korean;Polish;Italian\n"
    "Play;Play;Играть;开始;Jugar;Jogar;Jouer;Spielen;Oyna;プレイ;플레이;Graj;Gioca\n"
    "Two "
    "lines;One<br>Two;Одна<br>Две;一<br>二;Una<br>Dos;Um<br>Dois;Un<br>Deux;Eins<br>Zwei;Bir<br>İki;一<br>二;"
    "하나<br>둘;"
    "Jeden<br>Dwa;Uno<br>Due\n";

struct TranslateTest : ::testing::Test {
  // The world starts with a fresh store, so no language is stored until a test sets one.
  GameTestWorld game;
  ui::Text* label = nullptr;
  Translate* translate = nullptr;

  void SetUp() override {
    auto folder = game.test.dataFolder() / "Localization";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Menu.csv") << kSheet;
    Localization::Reset();
    Localization::SetSheetFolder(folder);
  }
  void TearDown() override { Localization::Reset(); }

  void SetSystemLanguage(std::string language) {
    PlatformService::Of(game.test.world()).headless()->SetSystemLanguage(std::move(language));
  }
  // A label with the given key, translated as the scene wakes it.
  void MakeLabel(std::string key, bool withTranslate = true) {
    // The key is copied into the builder, while label and translate are written back through the
    // captured fixture. They point into the scene and hold only as long as it stays loaded.
    game.Build([&, key, withTranslate](Scene&) {
      auto& canvas = ui::NewUiObject("Canvas", nullptr);
      canvas.AddComponent<ui::Canvas>();
      auto& object = ui::NewUiObject("Label", &canvas.transform());
      label = &object.AddComponent<ui::Text>();
      label->text = key;
      // No test expects this name, so a font that was never replaced shows up as a failure.
      label->font = "authored";
      FontSet fonts{"cjk", "korean", "cyrillic", "latin"};
      if (withTranslate) {
        translate = &object.AddComponent<Translate>();
        translate->fonts = fonts;
      }
      object.AddComponent<ChangeFont>().fonts = fonts;
    });
    game.test.Frame();
  }
};

TEST_F(TranslateTest, TheStoredLanguageWinsAndPicksItsFont) {
  StoredKeys::Set(StoredKeys::Language, std::string("Russian"));
  MakeLabel("Play");
  EXPECT_EQ(label->text, "Играть");
  EXPECT_EQ(label->font, "cyrillic");
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
}

TEST_F(TranslateTest, WithNoStoredLanguageTheDeviceLanguageIsMapped) {
  struct Case {
    const char* system;
    const char* language;
    const char* text;
    const char* font;
  };
  // Dutch has no column and falls back to English; the name with a bracketed addition and the
  // locale code ko_KR are mapped to their columns. No scene is needed here, as ChooseLanguage is
  // called directly.
  for (Case c :
       {Case{"Portuguese", "Portuguese", "Jogar", "latin"}, Case{"Dutch", "English", "Play", "latin"},
        Case{"Chinese (Traditional)", "Chinese", "开始", "cjk"},
        Case{"ko_KR", "Korean", "플레이", "korean"}}) {
    SCOPED_TRACE(c.system);
    SetSystemLanguage(c.system);
    EXPECT_EQ(Translate::ChooseLanguage(), c.language);
  }
  SetSystemLanguage("Japanese");
  MakeLabel("Play");
  EXPECT_EQ(label->text, "プレイ");
  EXPECT_EQ(label->font, "cjk");
}

TEST_F(TranslateTest, AStoredLanguageTheGameHasNoTextsForGivesWayToTheSystemsWithALogLine) {
  SetSystemLanguage("German");
  // Names have to match exactly: even "english" in lower case is turned down, and the device's
  // German is used.
  for (const char* stored : {"Klingon", "../../etc/passwd", "english"}) {
    SCOPED_TRACE(stored);
    // Cleared in each round, or the line logged for the previous value would satisfy the check.
    engine::Log::Clear();
    StoredKeys::Set(StoredKeys::Language, std::string(stored));
    EXPECT_EQ(Translate::ChooseLanguage(), "German");
    EXPECT_TRUE(engine::Log::Contains("is not a language of the game"));
  }
}

TEST_F(TranslateTest, LineBreakMarksInTheTranslationBecomeLineFeeds) {
  StoredKeys::Set(StoredKeys::Language, std::string("German"));
  MakeLabel("Two lines");
  EXPECT_EQ(label->text, "Eins\nZwei");
}

TEST_F(TranslateTest, AMissingKeyKeepsShowingTheKey) {
  StoredKeys::Set(StoredKeys::Language, std::string("French"));
  MakeLabel("Not in any sheet");
  EXPECT_EQ(label->text, "Not in any sheet");
}

TEST_F(TranslateTest, ReEnablingTranslatesAgainFromTheKeyInTheNewLanguage) {
  StoredKeys::Set(StoredKeys::Language, std::string("Spanish"));
  MakeLabel("Play");
  EXPECT_EQ(label->text, "Jugar");
  StoredKeys::Set(StoredKeys::Language, std::string("Korean"));
  // The label shows "Jugar" by now, which is no key in the sheet, so translating anew works only
  // because the component remembers "Play" from the first time.
  label->gameObject().SetActive(false);
  label->gameObject().SetActive(true);
  EXPECT_EQ(label->text, "플레이");
  EXPECT_EQ(label->font, "korean");
}

TEST_F(TranslateTest, ChangeFontFollowsTheLanguageOnlyOnLabelsWithoutTranslate) {
  // The language is set directly, as this label has no Translate to choose one.
  Localization::SetLanguage("Russian");
  MakeLabel("42", false);
  EXPECT_EQ(label->text, "42");
  EXPECT_EQ(label->font, "cyrillic");
}

TEST(SaveStoreManagerTest, StartsTheStoreInTheDataFolderAndWritesTheEmptyModelOnFirstLaunch) {
  TestWorld test;
  // A plain TestWorld is used and the store is reset first, so a started store can only come from
  // the component.
  SaveStore::ResetForTests();
  test.world().RegisterScene(0, "Menu", [](Scene&) { NewObject("Store").AddComponent<SaveStoreManager>(); });
  test.LoadScene(0);
  EXPECT_TRUE(SaveStore::IsStarted());
  EXPECT_TRUE(std::filesystem::exists(test.dataFolder() / "Halvane.txt"));
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Gold), 0);
  SaveStore::ResetForTests();
}

}  // namespace
