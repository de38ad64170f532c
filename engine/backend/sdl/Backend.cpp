/*
 * Connects a World to an SDL window, sound and input. Run measures real time and calls Frame;
 * inside World::Frame the registered poller feeds SDL events to the input devices and the draw
 * hook renders and presents. The services installed in the world point back at members of the
 * backend, so the destructor detaches them before those members are destroyed. A close request
 * both sets closeRequested_ and asks the world to quit, and either one ends Run.
 */
#include "engine/backend/sdl/Backend.h"

#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/Log.h"
#include "engine/input/InputFrameDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/ResourceLocator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerFeed.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasuring.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSpaces.h"

namespace engine::sdl {

namespace {

double Seconds(Uint64 counter) {
  return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps most of the wait and spins the last millisecond, which sleeping would overshoot.
void WaitFor(double seconds) {
  if (seconds <= 0) return;
  const double until = Seconds(SDL_GetPerformanceCounter()) + seconds;
  // A 10.5 ms wait sleeps 9 ms (9.5 truncated) and spins for the rest; waits of 2 ms or less only
  // spin.
  if (seconds > 0.002) SDL_Delay(static_cast<Uint32>((seconds - 0.001) * 1000.0));
  while (Seconds(SDL_GetPerformanceCounter()) < until) {
  }
}

bool IsFullscreenToggle(const SDL_KeyboardEvent& key) {
  // Key repeats are ignored, so holding the key down doesn't flip the mode back and forth.
  if (key.repeat != 0) return false;
  if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
  return key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT) != 0;
}

std::vector<StyledRun> UiRuns(std::string_view text) {
  std::vector<StyledRun> runs;
  for (ui::TextRun& run : ui::ParseRichText(text)) {
    runs.push_back(StyledRun{std::move(run.text), run.color, run.bold, run.size});
  }
  return runs;
}

}  // namespace

Backend::Backend(World& world, BackendOptions options)
    : world_(world), options_(std::move(options)), self_(std::make_shared<Backend*>(this)) {
  // The window comes first because the atlas, batch, sprites and scene all take its renderer. The
  // text renderer then needs the atlas and batch, and the scene needs the batch, sprites and text.
  // Services are installed last, since their callbacks capture pointers to these objects.
  window_ = std::make_unique<Window>(options_.window);
  fonts_.CheckFilesPresent();
  atlas_ = std::make_unique<GlyphAtlas>(window_->renderer());
  batch_ = std::make_unique<GeometryBatch>(window_->renderer());
  text_ = std::make_unique<TextRenderer>(fonts_, *atlas_, *batch_, UiRuns);
  sprites_ = std::make_unique<SpriteCache>(window_->renderer(), options_.spriteFolders);
  scene_ = std::make_unique<SceneRenderer>(window_->renderer(), *batch_, *sprites_, *text_);
  input_ = std::make_unique<InputFeeder>(InputSystem::Main(), *window_);
  pacer_.SetTargetFrameRate(options_.targetFrameRate);
  pacer_.SetVsyncRate(window_->vsync() ? window_->refreshRate() : 0);
  InstallServices();
}

// Clearing *self_ first turns the poller, which stays registered with the input driver, into a
// no-op. The draw hook and the services are then removed while the members they use still exist.
Backend::~Backend() {
  *self_ = nullptr;
  for (int hook : hooks_) world_.RemoveFrameHook(hook);
  UninstallServices();
}

void Backend::InstallServices() {
  auto platform = std::make_unique<SdlPlatform>(*window_, pacer_, [this] {
    closeRequested_ = true;
    world_.Quit();
  });
  // The plain pointer is taken before ownership moves to the world's platform service; the mixer
  // below is handled the same way.
  platform_ = platform.get();
  PlatformService::Of(world_).Install(std::move(platform));

  auto mixer = std::make_unique<SdlMixer>(options_.soundFolders);
  mixer_ = mixer.get();
  AudioSystem::Of(world_).InstallMixer(std::move(mixer));
  AudioClipLibrary::Of(world_).SetLoader(
      [mixer = mixer_](const std::string& name) { return mixer->LoadClip(name); });

  ResourceLocator::Of(world_).SetSpriteLoader(
      [sprites = sprites_.get()](const std::filesystem::path& file, const std::string& name) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->file = file;
        // A file whose size can't be read still yields a sprite, with its default pixel and world
        // sizes.
        if (auto size = sprites->NativeSize(file); size && size->first > 0 && size->second > 0) {
          sprite->pixelWidth = size->first;
          sprite->pixelHeight = size->second;
          // The longer side is one world unit, as for a sprite known by name only.
          const float aspect = static_cast<float>(size->first) / static_cast<float>(size->second);
          // A 200 x 100 picture has aspect 2 and becomes 1 x 0.5 units; a 50 x 100 one has aspect
          // 0.5 and becomes 0.5 x 1.
          sprite->worldSize = aspect >= 1 ? Vector2(1, 1 / aspect) : Vector2(aspect, 1);
        }
        return SpritePtr(std::move(sprite));
      });

  ui::TextMeasuring::Of(world_).Install(std::make_unique<SdlTextMeasurer>(fonts_));

  auto& screen = world_.GetService<ui::UiScreen>();
  screen.SetWorldToScreen(ui::MainCameraProjection());
  const PixelSize output = window_->outputSize();
  screen.SetSize(Vector2(static_cast<float>(output.width), static_cast<float>(output.height)));
  uiScreenSize_ = output;
  ui::PointerFeed::Install(world_.GetService<ui::EventSystem>());

  // The weak_ptr covers a backend whose self_ is already destroyed, and the null check covers one
  // that is being destroyed.
  world_.GetService<InputFrameDriver>().AddPoller([self = std::weak_ptr<Backend*>(self_)] {
    if (auto alive = self.lock(); alive && *alive != nullptr) (*alive)->PollEvents();
  });
  hooks_.push_back(world_.AddFrameHook(FramePhase::Draw, [this] { OnDraw(); }));
}

void Backend::UninstallServices() {
  if (auto* events = world_.FindService<ui::EventSystem>()) events->SetPointerSource({});
  if (auto* screen = world_.FindService<ui::UiScreen>()) screen->SetWorldToScreen({});
  ResourceLocator::Of(world_).SetSpriteLoader({});
  ui::TextMeasuring::Of(world_).Install(nullptr);
  // The loader holds a plain pointer to the SDL mixer, so it is cleared before that mixer is
  // replaced.
  AudioClipLibrary::Of(world_).SetLoader({});
  // The world may live on after the backend, so it gets a stand-alone mixer and platform instead
  // of none.
  AudioSystem::Of(world_).InstallMixer(std::make_unique<RecordingMixer>());
  PlatformService::Of(world_).Install(std::make_unique<HeadlessPlatform>());
  mixer_ = nullptr;
  platform_ = nullptr;
}

void Backend::PollEvents() {
  SDL_Event event;
  // Drains the whole queue each frame, so events don't pile up and arrive late.
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      closeRequested_ = true;
      world_.Quit();
      continue;
    }
    // The toggle key isn't swallowed: the event still goes on to the input devices.
    if (event.type == SDL_KEYDOWN && IsFullscreenToggle(event.key)) window_->ToggleFullscreen();
    input_->Handle(event);
  }
  const PixelSize output = window_->outputSize();
  // The UI screen is resized only when the output really changed. A zero size is skipped, which
  // keeps the last usable size.
  if (!(output == uiScreenSize_) && output.width > 0 && output.height > 0) {
    world_.GetService<ui::UiScreen>().SetSize(
        Vector2(static_cast<float>(output.width), static_cast<float>(output.height)));
    uiScreenSize_ = output;
  }
}

void Backend::DrawAll() {
  const PixelSize output = window_->outputSize();
  scene_->Draw(world_, output, clearColor_);
  DrawFrame frame{window_->renderer(), output, *batch_, *text_, *sprites_};
  for (auto& pass : passes_) {
    pass(frame);
    // Each pass's batched geometry is drawn before the next pass starts, so passes stack in the
    // order they were added even if one uses the renderer directly.
    batch_->Flush();
  }
  scene_->EndFrame();
}

void Backend::OnDraw() {
  DrawAll();
  // Frame raises framesRun_ only after World::Frame returns, and this hook runs inside it, hence
  // the + 1: with a limit of 10, the last frame is drawn while framesRun_ is 9.
  const bool lastFrame = options_.frameLimit > 0 && framesRun_ + 1 >= options_.frameLimit;
  // Read back before Present, because SDL doesn't keep the back buffer's contents after
  // presenting.
  if (lastFrame && !options_.screenshot.empty()) SaveScreenshot(window_->renderer(), options_.screenshot);
  window_->Present();
  text_->EndFrame();
  sprites_->EndFrame();
}

bool Backend::CaptureScreenshot(const std::filesystem::path& file) {
  // Redraws without running a world frame, so neither the game state nor framesRun_ advances.
  DrawAll();
  const bool saved = SaveScreenshot(window_->renderer(), file);
  window_->Present();
  return saved;
}

void Backend::Frame(double realSeconds) {
  world_.Frame(realSeconds);
  ++framesRun_;
}

void Backend::Run() {
  Uint64 last = SDL_GetPerformanceCounter();
  while (!world_.quitRequested() && !closeRequested_) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // Time is measured from frame start to frame start, so it includes the wait below; the first
    // frame gets almost zero.
    Frame(Seconds(now - last));
    last = now;
    // OnDraw has already saved the screenshot of this last frame, so the capture below is skipped.
    if (options_.frameLimit > 0 && framesRun_ >= options_.frameLimit) return;
    WaitFor(pacer_.WaitAfterFrame(Seconds(SDL_GetPerformanceCounter())));
  }
  // Ended before the frame limit: the screenshot is of the state the game was left in.
  if (!options_.screenshot.empty()) CaptureScreenshot(options_.screenshot);
}

}  // namespace engine::sdl
