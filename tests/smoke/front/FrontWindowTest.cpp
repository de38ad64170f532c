// The menu, the map and the settings window in the real window (run under xvfb-run; skipped without a
// display): the game's scenes from scene 0, buttons clicked with SDL's own mouse events, the screenshots
// checked. A new run reaches the map (nodes drawn, the hero's figure on it) and its settings window shows in
// Polish; the menu's settings window shows in Japanese with the CJK face.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../window/GameWindowSupport.h"
#include "../window/ScreenshotImage.h"
#include "AssetFolders.h"
#include "Scenes/GameScenes.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MapButtonEvent.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "engine/backend/sdl/Backend.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using smoke::Lit;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kStep = 1.0 / 60;

// The game from scene 0 in a real window, its data folder (and save) in a folder of its own.
class FrontWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!smoke::HasDisplay()) GTEST_SKIP() << "no DISPLAY: run under xvfb-run (ctest does)";
    folder = std::filesystem::temp_directory_path() /
             ("halvane-front-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    smoke::StartSaveStoreIn(folder);
  }
  void TearDown() override {
    backend.reset();
    world.reset();
    engine::Localization::Reset();
    smoke::StopSaveStoreIn(folder);
  }

  // A chosen language, as the settings window stores it.
  static void StoreLanguage(const std::string& name, int index) {
    StoredKeys::Set(StoredKeys::FirstStart, 1);
    StoredKeys::Set(StoredKeys::Language, name);
    StoredKeys::Set(StoredKeys::LanguageCount, index);
  }

  void Start() {
    const AssetFolders assets = AssetFolders::FromBuild();
    world = std::make_unique<engine::World>();
    backend =
        std::make_unique<engine::sdl::Backend>(*world, smoke::GameWindowOptions(assets, kWidth, kHeight));
    backend->platform().SetPersistentDataPath(folder);
    engine::ResourceLocator::Of(*world).SetRoot(assets.icons());
    engine::Localization::Reset();
    engine::Localization::SetSheetFolder(assets.source / "localization");
    RegisterGameScenes(*world);
    world->LoadSceneNow(0);
    Frames(0.2);
  }

  void Frames(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) backend->Frame(kStep);
  }
  int SceneIndex() { return world->activeScene().buildIndex(); }
  engine::SceneObject& Get(const std::string& path) {
    engine::SceneObject* object = world->activeScene().Find(path);
    if (!object) throw std::runtime_error("no " + path);
    return *object;
  }
  // An object's screen rectangle in SDL's window pixels (top left origin).
  SDL_Rect WindowRect(engine::SceneObject& object) {
    const auto rect = engine::ui::RectTransform::Of(object)->ScreenRect();
    return {static_cast<int>(rect.x), kHeight - static_cast<int>(rect.y + rect.height),
            static_cast<int>(rect.width), static_cast<int>(rect.height)};
  }

  void PushMouse(Uint32 type, SDL_Point at) {
    smoke::PushMouse(type, at, SDL_GetWindowID(backend->window().native()));
  }
  void Click(const std::string& path) {
    const SDL_Rect rect = WindowRect(Get(path));
    const SDL_Point at{rect.x + rect.w / 2, rect.y + rect.h / 2};
    PushMouse(SDL_MOUSEMOTION, at);
    Frames(0.05);
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    Frames(0.05);
    PushMouse(SDL_MOUSEBUTTONUP, at);
    Frames(0.05);
  }

  smoke::ScreenshotImage Shot(const std::string& name) {
    // HALVANE_FRONT_SHOTS keeps the pictures in a folder of one's choice, to look at.
    const char* keep = std::getenv("HALVANE_FRONT_SHOTS");
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : folder) / (name + ".png");
    EXPECT_TRUE(backend->CaptureScreenshot(file));
    return smoke::ScreenshotImage(file);
  }
  // Lit pixels of an object's rectangle in a screenshot of the window.
  int LitPixels(const smoke::ScreenshotImage& image, engine::SceneObject& object) {
    const int scale = image.width() / kWidth;
    const SDL_Rect rect = WindowRect(object);
    return image.Count({rect.x * scale, rect.y * scale, rect.w * scale, rect.h * scale}, Lit);
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::sdl::Backend> backend;
};

TEST_F(FrontWindow, ANewRunClickedInTheMenuShowsTheMapAndItsSettingsInPolish) {
  StoreLanguage("Polish", 10);
  Start();
  smoke::ScreenshotImage menu = Shot("menu");
  ASSERT_TRUE(menu.loaded());
  EXPECT_GT(menu.DistinctColors(), 16);
  EXPECT_GT(LitPixels(menu, Get("Canvas/Runs/NewRun/Label")), 100) << "the new run's button is written";

  Click("Canvas/Runs/NewRun");
  Frames(0.6);
  Click("Canvas/HeroSelect/Panel/StartRaid");
  for (int frame = 0; frame < 180 && SceneIndex() != 1; ++frame) backend->Frame(kStep);
  ASSERT_EQ(SceneIndex(), 1);
  Frames(1.2);  // the map is drawn and fades in
  MovingDice& controller = *Get("Run").GetComponent<MovingDice>();
  ASSERT_TRUE(controller.canvasMap->gameObject().activeInHierarchy());

  smoke::ScreenshotImage map = Shot("map");
  ASSERT_TRUE(map.loaded());
  // Every node button in sight is drawn; the first one is.
  const SDL_Rect view = WindowRect(Get("MapCanvas/Screen/View"));
  int nodesSeen = 0;
  for (const auto& node : controller.eventsMapCur) {
    if (!node || !node->gameObject().activeInHierarchy()) continue;
    const SDL_Rect at = WindowRect(node->gameObject());
    if (at.y < view.y || at.y + at.h > view.y + view.h) continue;
    ++nodesSeen;
    EXPECT_GT(LitPixels(map, node->gameObject()), 200) << node->gameObject().Path();
  }
  EXPECT_GE(nodesSeen, 3);
  int figurePixels = 0;
  for (const auto& figure : controller.allWarriorMap) {
    if (figure && figure->activeInHierarchy()) figurePixels += LitPixels(map, *figure);
  }
  EXPECT_GT(figurePixels, 300) << "the hero's figure stands on the map";

  Click("MapCanvas/Screen/TopBar/Settings");
  Frames(0.5);
  engine::SceneObject& title = Get("WindowCanvas/SettingsWindow/Panel/Content/Title");
  ASSERT_TRUE(title.activeInHierarchy());
  const auto& text = *title.GetComponent<engine::ui::Text>();
  EXPECT_EQ(text.text, engine::Localization::Get("Settings"));
  EXPECT_EQ(text.font, GameFonts().startFont);
  smoke::ScreenshotImage settings = Shot("settings-polish");
  EXPECT_GT(LitPixels(settings, title), 300) << "the title is written";
  EXPECT_GT(LitPixels(settings, Get("WindowCanvas/SettingsWindow/Panel/Content/LanguageLabel")), 100);
}

TEST_F(FrontWindow, TheMenusSettingsWindowShowsInJapaneseWithTheCjkFace) {
  StoreLanguage("Japanese", 8);
  Start();
  Click("Canvas/More/Settings");
  Frames(0.5);
  engine::SceneObject& title = Get("Canvas/SettingsWindow/Panel/Content/Title");
  ASSERT_TRUE(title.activeInHierarchy());
  const auto& text = *title.GetComponent<engine::ui::Text>();
  EXPECT_EQ(text.text, engine::Localization::Get("Settings"));
  EXPECT_NE(text.text, "Settings");
  EXPECT_EQ(text.font, GameFonts().chineseJapanFont);
  smoke::ScreenshotImage settings = Shot("settings-japanese");
  ASSERT_TRUE(settings.loaded());
  EXPECT_GT(LitPixels(settings, title), 300) << "the title is written";
  EXPECT_GT(LitPixels(settings, Get("Canvas/SettingsWindow/Panel/Content/MusicLabel")), 100);
}

}  // namespace
