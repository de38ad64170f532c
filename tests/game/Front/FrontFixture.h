/*
 * Builds a scene around the real settings window, so tests can drive it as a player would. A test
 * chains its wishes on Options(), and SettingsScene then prepares localization, system language
 * and stored values before it builds the scene. Start runs the frame in which the window sets
 * itself up, so values chosen at set-up can be read only after it. Localization is state shared by
 * the whole process, so the scene resets it when it is created and again when it is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "../GameTestSupport.h"
#include "Scenes/SceneKit.h"
#include "Scenes/SettingsWindow.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MusicManager.h"
#include "Scripts/Settings.h"
#include "Scripts/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/PlatformService.h"
#include "engine/ui/UiBuilder.h"

namespace front_test {

inline constexpr const char* kStoreLink = "https://store.example.com/app/halvane";

// HALVANE_ASSET_DIR has to be defined by the build as the path of the asset folder.
inline std::filesystem::path GameSheets() {
  return std::filesystem::path(HALVANE_ASSET_DIR) / "localization";
}

struct SettingsSceneOptions {
  std::string systemLanguage = "English";
  // The run's layered music: the music object carries a MusicManager with one more layer.
  bool runMusic = false;
  bool flow = false;
  // Runs before the scene is built (stored values of an earlier session).
  std::function<void()> before;

  // Each setter returns the object itself, so calls can be chained:
  // Options().System("Korean").Before(step).
  SettingsSceneOptions& System(std::string language) {
    systemLanguage = std::move(language);
    return *this;
  }
  SettingsSceneOptions& Run() {
    runMusic = true;
    return *this;
  }
  SettingsSceneOptions& Flow() {
    flow = true;
    return *this;
  }
  SettingsSceneOptions& Before(std::function<void()> step) {
    before = std::move(step);
    return *this;
  }
};

inline SettingsSceneOptions Options() {
  return {};
}

// A scene with the settings window as the menu and the run build it, its labels read from the game's own
// sheets, a caller's group of labels in `mustReset` and one ambient source.
class SettingsScene {
 public:
  GameTestWorld game;
  Settings* settings = nullptr;
  engine::ui::UiWindow* window = nullptr;
  engine::AudioSource* music = nullptr;
  // Stays null unless the options ask for the run's music.
  engine::AudioSource* secondLayer = nullptr;
  engine::AudioSource* ambient = nullptr;
  engine::ui::Text* screenLabel = nullptr;
  engine::ui::Button* openButton = nullptr;

  explicit SettingsScene(const SettingsSceneOptions& options = {})
      : game(options.flow ? engine::TestWorldOptions::Flow() : engine::TestWorldOptions()) {
    engine::Localization::Reset();
    engine::Localization::SetSheetFolder(GameSheets());
    engine::PlatformService::Of(game.test.world()).headless()->SetSystemLanguage(options.systemLanguage);
    // The step comes after the world exists and before the scene is built, so labels and window
    // already find the stored values when they wake.
    if (options.before) options.before();
    // The options are captured by value, so the build step does not depend on the caller's
    // temporary object.
    game.Build([this, options](engine::Scene& scene) { BuildScene(scene, options); });
  }
  ~SettingsScene() { engine::Localization::Reset(); }

  // The set-up runs at the first frame.
  void Start() { game.test.Frame(); }
  engine::SceneObject& Get(std::string_view path) { return game.test.Get(path); }
  engine::ui::Text& Label(std::string_view path) { return *Get(path).GetComponent<engine::ui::Text>(); }
  // Turns a short name such as "MusicLabel" into its full path inside the window.
  static std::string Content(std::string_view rest) {
    return "Canvas/SettingsWindow/Panel/Content/" + std::string(rest);
  }

 private:
  void BuildScene(engine::Scene& scene, const SettingsSceneOptions& options) {
    using namespace engine::ui;
    using engine::SceneObject;
    SoundManager& sounds = engine::NewObject("Sounds").AddComponent<SoundManager>();
    engine::SceneObject& musicObject = engine::NewObject("Music");
    music = &musicObject.AddComponent<engine::AudioSource>();
    music->SetClip(engine::MakeClip("music", 10));
    if (options.runMusic) {
      secondLayer =
          &engine::NewObject("Layer2", &musicObject.transform()).AddComponent<engine::AudioSource>();
      MusicManager& layers = musicObject.AddComponent<MusicManager>();
      // The music object's own source comes first, the added layer second.
      layers.audioSources = {music, secondLayer};
    }
    ambient = &engine::NewObject("Ambient").AddComponent<engine::AudioSource>();

    Canvas& canvas = AddCanvas("Canvas");
    SceneObject& screen = AddBox(canvas, "Screen", Fill());
    screenLabel =
        &AddTranslatedLabel(screen, "Title", At(Anchor::Top, {0, 20}, {600, 80}), "Settings", TextStyle());
    openButton = &AddPlainButton(screen, "Open", At(Anchor::TopRight, {-20, 20}, {80, 80}), ButtonLook());

    SettingsWindowParts parts =
        BuildSettingsWindow(canvas, scene.wiring(),
                            SettingsWindowLinks{sounds, engine::MakeClip("click", 0.1f), *music, kStoreLink});
    settings = &parts.settings;
    window = &parts.window;
    // Hands over an object outside the window, so its label is translated again together with the
    // window's own when the language changes.
    settings->mustReset.push_back(screen);
    settings->embientSounds.push_back(ambient);
    OpenSettingsOnClick(*openButton, *settings);
  }
};

}  // namespace front_test
