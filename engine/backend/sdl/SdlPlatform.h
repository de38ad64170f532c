#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/Window.h"
#include "engine/platform/Platform.h"

namespace engine::sdl {

// The machine as SDL shows it: the window and its display, the pref path as the private data folder, the
// preferred locales as the system language, the system's URL opener and the mouse cursor.
class SdlPlatform : public Platform {
 public:
  // `quit` ends the frame loop; the pacer takes the target frame rate.
  SdlPlatform(Window& window, FramePacer& pacer, std::function<void()> quit);

  void Quit() override { quit_(); }
  bool OpenURL(const std::string& url) override;
  std::string SystemLanguage() const override;
  std::filesystem::path PersistentDataPath() const override;
  void SetTargetFrameRate(int framesPerSecond) override { pacer_.SetTargetFrameRate(framesPerSecond); }
  int TargetFrameRate() const override { return pacer_.targetFrameRate(); }
  Resolution WindowSize() const override;
  Resolution CurrentResolution() const override;
  std::vector<Resolution> Resolutions() const override;
  bool IsFullScreen() const override { return window_.fullscreen(); }
  void SetResolution(int width, int height, bool fullScreen) override;
  void SetFullScreen(bool fullScreen) override { window_.SetFullscreen(fullScreen); }
  void SetCursorVisible(bool visible) override;
  bool CursorVisible() const override;
  bool IsPhone() const override { return false; }

  // Overrides the pref path (the app's --data-dir); the folder is created when missing.
  void SetPersistentDataPath(std::filesystem::path folder);

  // SDL's per-user folder for the game (created when missing); the current folder, logged, when the system
  // has none.
  static std::filesystem::path PrefPath();
  // The first preferred locale as "ll_CC" ("pt_BR") or "ll"; empty when the system tells none.
  static std::string PreferredLocale();
  // Display modes, each size once at its best refresh rate, largest first.
  static std::vector<Resolution> UniqueModes(const std::vector<Resolution>& modes);

 private:
  Window& window_;
  FramePacer& pacer_;
  std::function<void()> quit_;
  // Found on first use, so that a folder given on the command line leaves SDL's own folder uncreated.
  mutable std::filesystem::path dataPath_;
};

}  // namespace engine::sdl
