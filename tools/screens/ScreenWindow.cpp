/*
 * Owns the world and the SDL backend that draws it, and plays the part of the user and the clock.
 * Time moves only when a method steps frames, so input is queued as SDL events and then given
 * frames in which to be handled. BeginScreen comes before each screen's LoadScene, since it swaps
 * in the save store the scene reads. Paths are looked up in the active scene and turned into
 * window points for the mouse. The texts, the save store and the random draws are shared by the
 * whole process, which is why they are reset between uses.
 */
#include "ScreenWindow.h"

#include "Scenes/GameScenes.h"
#include "ScreenError.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/MovingDice/MovingDice.h"
#include "SteppedWindowOptions.h"
#include "engine/core/Random.h"
#include "engine/l10n/GameLanguages.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/platform/Screen.h"
#include "engine/store/SaveStore.h"
#include "engine/store/SaveStoreConfiguration.h"
#include "engine/ui/RectTransform.h"
#include "engine/world2d/Camera.h"

namespace {

// Frames are stepped by the tool, as fast as they draw.
engine::sdl::BackendOptions WindowOptions(const AssetFolders& assets, int width, int height) {
  return SteppedWindowOptions(assets, width, height);
}

// The settings as the settings window stores them, so every scene starts in the language.
void StoreSettings(const std::string& language) {
  // Goes through StoredKeys into the store that is running, so BeginScreen calls this after
  // starting the new one.
  StoredKeys::Set(StoredKeys::FirstGame, 1);
  StoredKeys::Set(StoredKeys::Music, 0.7f);
  StoredKeys::Set(StoredKeys::Sound, 0.8f);
  StoredKeys::Set(StoredKeys::FirstStart, 1);
  StoredKeys::Set(StoredKeys::Language, language);
  StoredKeys::Set(StoredKeys::LanguageCount, engine::GameLanguageIndex(language).value_or(0));
}

}  // namespace

// The world is made first because the backend is built on it. The texts are process-wide, so old
// ones are cleared before the folder is loaded and the language chosen. The scenes must be
// registered before LoadScene can ask for one by index.
ScreenWindow::ScreenWindow(const AssetFolders& assets, int width, int height, const std::string& language,
                           const std::filesystem::path& saveFolders)
    : language_(language), saveFolders_(saveFolders) {
  world_ = std::make_unique<engine::World>();
  backend_ = std::make_unique<engine::sdl::Backend>(*world_, WindowOptions(assets, width, height));
  engine::ResourceLocator::Of(*world_).SetRoot(assets.icons());
  engine::Localization::Reset();
  engine::Localization::LoadFolder(assets.source / "localization");
  engine::Localization::SetLanguage(language);
  RegisterGameScenes(*world_);
}

ScreenWindow::~ScreenWindow() {
  // The backend refers to the world, so it goes first. Both are gone before the texts and the
  // store are reset and the save folders deleted.
  backend_.reset();
  world_.reset();
  engine::Localization::Reset();
  engine::SaveStore::ResetForTests();
  // Taking an error code keeps remove_all from throwing out of the destructor when a folder can't
  // be deleted.
  std::error_code ignored;
  std::filesystem::remove_all(saveFolders_, ignored);
}

void ScreenWindow::BeginScreen(const std::string& name, uint32_t seed) {
  const std::filesystem::path folder = saveFolders_ / name;
  std::error_code ignored;
  // A folder left under the same name would bring its old save into the new screen.
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  engine::SaveStore::ResetForTests();
  auto configuration = engine::SaveStoreConfiguration::Default(folder);
  // The folder is deleted with the window, so the saves need not be forced to disk.
  configuration.syncToDisk = false;
  engine::SaveStore::Start(configuration);
  backend_->platform().SetPersistentDataPath(folder);
  StoreSettings(language_);
  engine::Random::InitState(seed);
  ParkPointer();
}

void ScreenWindow::LoadScene(int index) {
  world_->LoadSceneNow(index);
  // The scene's first frames, one by one: its set-up routines run over them.
  Frames(0.3, kDisplayStep);
}

// The time is rounded up to whole steps: 2.4 s at 0.25 s is ten frames, or 2.5 s, and 0.1 s is
// still one full frame. Zero seconds draws nothing, and `step` must be above 0 or the loop never
// ends.
void ScreenWindow::Frames(double seconds, double step) {
  for (double passed = 0; passed < seconds; passed += step) backend_->Frame(step);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame, and one met by the final frame still counts.
bool ScreenWindow::WaitFor(const std::function<bool()>& done, double seconds, double step) {
  for (double passed = 0; passed < seconds; passed += step) {
    if (done()) return true;
    backend_->Frame(step);
  }
  return done();
}

engine::SceneObject* ScreenWindow::Find(const std::string& path) {
  return world_->activeScene().Find(path);
}

engine::SceneObject& ScreenWindow::Get(const std::string& path) {
  engine::SceneObject* object = Find(path);
  if (!object) throw ScreenError("the scene has no " + path);
  return *object;
}

// False both for an object that is missing and for one that is inactive, itself or through a
// parent.
bool ScreenWindow::Shown(const std::string& path) {
  engine::SceneObject* object = Find(path);
  return object && object->activeInHierarchy();
}

// Throws when the active scene has no object "Run", so the run scene has to be loaded first.
MovingDice& ScreenWindow::Run() {
  MovingDice* controller = Get("Run").GetComponent<MovingDice>();
  if (!controller) throw ScreenError("the run scene has no controller");
  return *controller;
}

namespace {

// Screen pixels (origin bottom left, the size drawn into) to window points (origin top left).
SDL_Point ToWindow(engine::sdl::Window& window, float x, float y) {
  const auto output = window.outputSize();
  const auto points = window.windowSize();
  // Output pixels can outnumber window points on a dense display. With an output of 3840x2160 in a
  // window of 1920x1080 both factors are 0.5, and pixel (960, 540) becomes point (480, 810). An
  // output size of 0 falls back to a factor of 1 rather than dividing by it.
  const float sx = output.width > 0 ? static_cast<float>(points.width) / output.width : 1;
  const float sy = output.height > 0 ? static_cast<float>(points.height) / output.height : 1;
  return {static_cast<int>(x * sx), static_cast<int>((output.height - y) * sy)};
}

}  // namespace

SDL_Point ScreenWindow::PointOf(engine::SceneObject& object) {
  auto* rect = engine::ui::RectTransform::Of(object);
  if (!rect) throw ScreenError(object.Path() + " is not under a canvas");
  const auto screen = rect->ScreenRect();
  return ToWindow(backend_->window(), screen.x + screen.width / 2, screen.y + screen.height / 2);
}

SDL_Point ScreenWindow::WorldPointOf(engine::SceneObject& object) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) throw ScreenError("the scene has no main camera");
  const engine::Vector3 screen = camera->WorldToScreenPoint(object.transform().position());
  return ToWindow(backend_->window(), screen.x, screen.y);
}

// Only queues the event; the game sees it in a later frame, so callers step frames after each
// push. A type other than motion is taken as a left button press or release.
void ScreenWindow::PushMouse(Uint32 type, SDL_Point at) {
  const Uint32 windowId = SDL_GetWindowID(backend_->window().native());
  SDL_Event event{};
  if (type == SDL_MOUSEMOTION) {
    event.motion = SDL_MouseMotionEvent{SDL_MOUSEMOTION, SDL_GetTicks(), windowId, 0, 0, at.x, at.y, 0, 0};
  } else {
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button =
        SDL_MouseButtonEvent{type, SDL_GetTicks(), windowId, 0, SDL_BUTTON_LEFT, state, 1, 0, at.x, at.y};
  }
  SDL_PushEvent(&event);
}

// Each stage gets two frames, as 0.05 s at a thirtieth of a second rounds up, so the hover, the
// press and the release are seen apart.
void ScreenWindow::Click(SDL_Point at) {
  PushMouse(SDL_MOUSEMOTION, at);
  Frames(0.05, kDisplayStep);
  PushMouse(SDL_MOUSEBUTTONDOWN, at);
  Frames(0.05, kDisplayStep);
  PushMouse(SDL_MOUSEBUTTONUP, at);
  Frames(0.05, kDisplayStep);
}

void ScreenWindow::Drag(SDL_Point from, SDL_Point to) {
  PushMouse(SDL_MOUSEMOTION, from);
  Frames(0.05, kDisplayStep);
  PushMouse(SDL_MOUSEBUTTONDOWN, from);
  Frames(0.05, kDisplayStep);
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying before dividing keeps the integer steps even and puts the eighth exactly on
    // `to`: from x 100 to 500 they are 150, 200 and on to 500.
    PushMouse(SDL_MOUSEMOTION,
              {from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
    backend_->Frame(kDisplayStep);
  }
  PushMouse(SDL_MOUSEBUTTONUP, to);
  Frames(0.6);
}

void ScreenWindow::ParkPointer() {
  PushMouse(SDL_MOUSEMOTION, {1, backend_->window().windowSize().height / 2});
  Frames(0.1);
}

void ScreenWindow::Capture(const std::filesystem::path& file) {
  // The last steps at the display's rate, so tweens end where a player would see them.
  Frames(0.3, kDisplayStep);
  // The folders for size and language may not exist yet when the first picture is saved.
  std::filesystem::create_directories(file.parent_path());
  if (!backend_->CaptureScreenshot(file))
    throw ScreenError("the window could not be saved to " + file.string());
}
