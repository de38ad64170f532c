#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/backend/sdl/BackendOptions.h"
#include "engine/backend/sdl/DrawFrame.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/InputFeeder.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/SdlMixer.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/SpriteCache.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/Window.h"
#include "engine/core/World.h"

namespace engine::sdl {

// The desktop backend of a world. It opens the window and installs itself as the world's platform, mixer,
// sprite and clip loader and pointer source; at the frame's input step it feeds SDL's events to the input
// devices, at its draw step it draws the world and its UI; Run is the frame loop on the real clock.
class Backend {
 public:
  using DrawPass = std::function<void(DrawFrame&)>;

  Backend(World& world, BackendOptions options);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Runs frames until the window closes, the game quits or the frame limit is reached.
  void Run();
  // One frame of the loop, given the real time since the last one.
  void Frame(double realSeconds);

  // Passes that draw over the world and its UI, in the order they were added.
  void AddDrawPass(DrawPass pass) { passes_.push_back(std::move(pass)); }
  // The clear colour when the scene has no main camera.
  void SetClearColor(Color color) { clearColor_ = color; }
  // Draws the current state again and saves it as a PNG; for the screenshot of the last frame.
  bool CaptureScreenshot(const std::filesystem::path& file);

  Window& window() { return *window_; }
  SdlMixer& mixer() { return *mixer_; }
  SdlPlatform& platform() { return *platform_; }
  SpriteCache& sprites() { return *sprites_; }
  TextRenderer& text() { return *text_; }
  FontCache& fonts() { return fonts_; }
  GeometryBatch& batch() { return *batch_; }
  FramePacer& pacer() { return pacer_; }
  int framesRun() const { return framesRun_; }
  bool closeRequested() const { return closeRequested_; }

 private:
  void InstallServices();
  void UninstallServices();
  void PollEvents();
  void DrawAll();
  void OnDraw();

  World& world_;
  BackendOptions options_;
  SdlLibraries libraries_;
  std::unique_ptr<Window> window_;
  FontCache fonts_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<GeometryBatch> batch_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<InputFeeder> input_;
  SdlMixer* mixer_ = nullptr;        // owned by the world's audio system
  SdlPlatform* platform_ = nullptr;  // owned by the world's platform service
  FramePacer pacer_;
  std::vector<DrawPass> passes_;
  std::vector<int> hooks_;
  // The poller handed to the input driver outlives the backend; it checks this first.
  std::shared_ptr<Backend*> self_;
  PixelSize uiScreenSize_;
  Color clearColor_ = Color(0.08f, 0.07f, 0.1f);
  int framesRun_ = 0;
  bool closeRequested_ = false;
};

}  // namespace engine::sdl
