#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// The platform of tests and tools: everything is recorded, every answer can be set.
// Defaults: English, a 1920×1080 window on a 1920×1080 display that also offers 1280×720, windowed,
// frame rate -1 (the platform's default), cursor shown, not a phone, no data folder (set one before saving).
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  void Quit() override { ++quitCount_; }
  bool OpenURL(const std::string& url) override;
  std::string SystemLanguage() const override { return systemLanguage_; }
  std::filesystem::path PersistentDataPath() const override { return dataPath_; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  int TargetFrameRate() const override { return targetFrameRate_; }
  Resolution WindowSize() const override { return window_; }
  Resolution CurrentResolution() const override { return display_; }
  std::vector<Resolution> Resolutions() const override { return resolutions_; }
  bool IsFullScreen() const override { return fullScreen_; }
  void SetResolution(int width, int height, bool fullScreen) override;
  void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
  void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
  bool CursorVisible() const override { return cursorVisible_; }
  bool IsPhone() const override { return phone_; }

  // --- what a test sets ---
  void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
  void SetPersistentDataPath(std::filesystem::path folder) { dataPath_ = std::move(folder); }
  void SetPhone(bool phone) { phone_ = phone; }
  void SetWindowSize(int width, int height) { window_ = {width, height, window_.refreshRate}; }
  void SetDisplay(Resolution current, std::vector<Resolution> offered);
  // OpenURL answers this (true unless told otherwise), as a browser that fails to start would.
  void SetOpenUrlSucceeds(bool succeeds) { openUrlSucceeds_ = succeeds; }

  // --- what a test reads ---
  int quitCount() const { return quitCount_; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  std::string systemLanguage_ = "English";
  std::filesystem::path dataPath_;
  int targetFrameRate_ = -1;
  Resolution window_{1920, 1080, 60};
  Resolution display_{1920, 1080, 60};
  std::vector<Resolution> resolutions_;
  bool fullScreen_ = false;
  bool cursorVisible_ = true;
  bool phone_ = false;
  bool openUrlSucceeds_ = true;
  int quitCount_ = 0;
  std::vector<std::string> openedUrls_;
};

}  // namespace engine
