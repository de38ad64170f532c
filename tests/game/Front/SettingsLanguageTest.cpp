/*
 * Checks which language the settings window picks at its first frame, when a choice is stored, and
 * how the labels follow it. The stored FirstStart value decides the path: at 0 or on a fresh start
 * the system language is taken and stored, at 1 the stored index is shown and nothing is written.
 * Later choices go through the dropdown and reach the store only by SaveLanguage or by closing the
 * window. The last tests cover the resolution list and the store link.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrontFixture.h"
#include "engine/core/SceneLoadError.h"
#include "engine/l10n/GameLanguages.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace front_test {
namespace {

using engine::ui::Dropdown;

Dropdown& Languages(SettingsScene& scene) {
  return *scene.settings->languages;
}

TEST(SettingsLanguage, AFirstStartTakesTheSystemLanguage) {
  struct Case {
    const char* system;
    int index;
    const char* language;
  };
  // The index is the language's position in the game's table. Both forms of Chinese share 2, a
  // locale code counts by its language part, so "pt_BR.UTF-8" gives Portuguese, and whatever finds
  // no match falls back to English at 0.
  const Case cases[] = {
      {"Chinese (Traditional)", 2, "Chinese"},  // a phone set to traditional Chinese
      {"ChineseSimplified", 2, "Chinese"},
      {"Russian", 1, "Russian"},
      {"Polish", 10, "Polish"},
      {"Italian", 11, "Italian"},
      {"Dutch", 0, "English"},           // outside the table
      {"", 0, "English"},                // nothing reported
      {"pt_BR.UTF-8", 4, "Portuguese"},  // a locale code
      {"de-AT", 6, "German"},
      {"zh-Hant-TW", 2, "Chinese"},
      {"ja", 8, "Japanese"},
      {"nl_NL", 0, "English"},
  };
  for (const Case& c : cases) {
    // Adds the system string to a failure message, since all cases share the same checks.
    SCOPED_TRACE(c.system);
    SettingsScene scene(Options().System(c.system));
    scene.Start();
    EXPECT_EQ(Languages(scene).value(), c.index);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), c.language);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LanguageCount), c.index);
    // Marks the first start as done, so the next one keeps the stored choice.
    EXPECT_EQ(StoredKeys::Get(StoredKeys::FirstStart), 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  }
}

TEST(SettingsLanguage, ALaterStartShowsTheStoredChoiceAndStoresNothing) {
  for (int stored = 0; stored < 12; ++stored) {
    SCOPED_TRACE(stored);
    SettingsScene scene(Options().System("Korean").Before([stored] {
      StoredKeys::Set(StoredKeys::FirstStart, 1);
      StoredKeys::Set(StoredKeys::LanguageCount, stored);
      // The name is fixed while the index runs through the list, and the system reports a third
      // language, so a write at start would show up as a changed name or index.
      StoredKeys::Set(StoredKeys::Language, std::string("Turkish"));
    }));
    scene.Start();
    EXPECT_EQ(Languages(scene).value(), stored);
    EXPECT_EQ(Languages(scene).captionText->text.empty(), false);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "Turkish");
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LanguageCount), stored);
  }
}

TEST(SettingsLanguage, AStoredIndexOutsideTheListShowsTheLastLanguage) {
  SettingsScene scene(Options().Before([] {
    StoredKeys::Set(StoredKeys::FirstStart, 1);
    StoredKeys::Set(StoredKeys::LanguageCount, 40);
  }));
  scene.Start();
  // The table has 12 entries, so 40 is brought down to the last index, 11.
  EXPECT_EQ(Languages(scene).value(), 11);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::LanguageCount), 40);  // nothing is stored at start
}

// Kept on purpose: a run's end stores "FirstStart" 0, and the next set-up follows the system again.
TEST(SettingsLanguage, AfterARunHasEndedTheSystemLanguageReplacesTheChoice) {
  SettingsScene scene(Options().System("English").Before([] {
    // With 0 stored, the Russian choice below is replaced by the system's English.
    StoredKeys::Set(StoredKeys::FirstStart, 0);
    StoredKeys::Set(StoredKeys::LanguageCount, 1);
    StoredKeys::Set(StoredKeys::Language, std::string("Russian"));
  }));
  scene.Start();
  EXPECT_EQ(Languages(scene).value(), 0);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "English");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::LanguageCount), 0);
  // The labels that woke in Russian are translated again into the language now stored.
  EXPECT_EQ(scene.screenLabel->text, "Settings");
}

TEST(SettingsLanguage, SaveLanguageStoresTheNameAndTheIndexOfEachEntry) {
  SettingsScene scene;
  scene.Start();
  for (int index = 0; index < 12; ++index) {
    SCOPED_TRACE(index);
    // Setting the value only moves the list; the call to SaveLanguage does the storing.
    Languages(scene).SetValue(index);
    scene.settings->SaveLanguage();
    EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), engine::kGameLanguages[static_cast<size_t>(index)]);
    EXPECT_EQ(StoredKeys::Get(StoredKeys::LanguageCount), index);
  }
}

TEST(SettingsLanguage, SaveLanguageOutsideTheTableStoresOnlyTheIndex) {
  SettingsScene scene;
  scene.Start();
  // French is saved first, so the check below can tell a name left alone from one that was
  // overwritten.
  Languages(scene).SetValue(5);
  scene.settings->SaveLanguage();
  // The added entry gets index 12, one past the table's last, so there is a position to store but
  // no language name.
  Languages(scene).options.push_back({"Klingon", ""});
  Languages(scene).SetValue(12);
  scene.settings->SaveLanguage();
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "French");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::LanguageCount), 12);
}

TEST(SettingsLanguage, MovingTheListStoresNothingUntilTheWindowCloses) {
  SettingsScene scene;
  scene.Start();
  scene.settings->OpenSetting();
  Languages(scene).SetValue(10);
  // Still the values that the first start stored.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "English");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::LanguageCount), 0);
}

TEST(SettingsLanguage, ClosingOnPolishTranslatesEveryLabelAgain) {
  SettingsScene scene;
  scene.Start();
  // Checked in English first, so the Polish texts below can only come from the change.
  EXPECT_EQ(scene.Label(SettingsScene::Content("MusicLabel")).text, "Music");
  scene.settings->OpenSetting();
  // Gives the window time to open before it is asked to close.
  scene.game.test.Seconds(0.3);
  Languages(scene).SetValue(10);
  scene.settings->CloseSetting();
  // Read right after the call, with no frame between: closing stores the choice and translates the
  // labels at once.
  EXPECT_EQ(StoredKeys::Get(StoredKeys::Language), "Polish");
  EXPECT_EQ(StoredKeys::Get(StoredKeys::LanguageCount), 10);
  const std::pair<std::string, const char*> labels[] = {
      {SettingsScene::Content("Title"), "Ustawienia"},
      {SettingsScene::Content("MusicLabel"), "Muzyka"},
      {SettingsScene::Content("SoundLabel"), "Dźwięk"},
      {SettingsScene::Content("LanguageLabel"), "Język"},
      {SettingsScene::Content("StorePage/Label"), "Dodaj do listy życzeń"},
      {"Canvas/Screen/Title", "Ustawienia"},
  };
  // The last path lies outside the window and is reached through the `mustReset` list.
  for (const auto& [path, text] : labels) EXPECT_EQ(scene.Label(path).text, text) << path;
  EXPECT_TRUE(scene.Get("Canvas/Screen").activeSelf());
  // The window hides itself only after this delay, not in the call that closes it.
  scene.game.test.Seconds(0.3);
  EXPECT_FALSE(scene.window->gameObject().activeSelf());
}

// Kept on purpose: nothing offers resolutions, and the list is hidden as the window sets up.
TEST(SettingsLanguage, TheResolutionListStaysHidden) {
  SettingsScene scene;
  scene.Start();
  scene.settings->OpenSetting();
  scene.game.test.Frame();
  EXPECT_FALSE(scene.Get(SettingsScene::Content("Resolution")).activeSelf());
  // The neighbouring list is visible, so the resolution list is hidden by itself and not because
  // the window is closed.
  EXPECT_TRUE(scene.Get(SettingsScene::Content("Languages")).activeInHierarchy());
  EXPECT_TRUE(scene.settings->resolutions.empty());
}

TEST(SettingsLanguage, ApplyResolutionStoresTheIndexAndSetsAnOfferedSize) {
  SettingsScene scene;
  scene.Start();
  // Set-up leaves this empty, so the test fills it. Entry i here belongs to option i of the list
  // below.
  scene.settings->resolutions = {{1280, 720, 60}, {1920, 1080, 60}};
  scene.settings->resolutionList->options = {{"1280×720", ""}, {"1920×1080", ""}};
  // Unlike the language list, this one applies and stores its choice as soon as the value changes.
  scene.settings->resolutionList->SetValue(1);
  EXPECT_EQ(scene.settings->currentResolutionIndex, 1);
  EXPECT_EQ(StoredKeys::Get(StoredKeys::ResolutionIndex), 1);
  EXPECT_EQ(engine::Screen::width(), 1920);
  EXPECT_TRUE(engine::Screen::fullScreen());
}

TEST(SettingsLanguage, TheStoreButtonOpensTheAuthoredLink) {
  SettingsScene scene;
  scene.Start();
  scene.settings->AddToWishlist();
  auto* platform = engine::PlatformService::Of(scene.game.test.world()).headless();
  // An ASSERT, because the next line reads the first element and must not run on an empty list.
  ASSERT_EQ(platform->openedUrls().size(), 1u);
  EXPECT_EQ(platform->openedUrls()[0], kStoreLink);
}

TEST(SettingsLanguage, ALinkLeftUnsetFailsTheSceneLoad) {
  // Uses a bare world because SettingsScene always supplies a link.
  GameTestWorld game;
  // Registering only keeps the build step; it runs in LoadScene, which is why that call stands
  // inside the try block.
  game.test.world().RegisterScene(0, "NoLink", [](engine::Scene& scene) {
    SoundManager& sounds = engine::NewObject("Sounds").AddComponent<SoundManager>();
    auto& music = engine::NewObject("Music").AddComponent<engine::AudioSource>();
    BuildSettingsWindow(engine::ui::AddCanvas("Canvas"), scene.wiring(),
                        SettingsWindowLinks{sounds, engine::MakeClip("click", 0.1f), music, ""});
  });
  try {
    game.test.LoadScene(0);
    FAIL() << "the scene loaded";
  } catch (const engine::SceneLoadError& error) {
    // The message has to name the object, its component and the unset field, so that whoever
    // builds a scene can find the gap.
    EXPECT_NE(std::string(error.what()).find("Settings (Settings): \"storePageLink\" is not set"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace front_test
