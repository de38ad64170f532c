#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Resolution.h"

namespace engine {

// What the game asks of the machine it runs on. The SDL backend implements it for real; HeadlessPlatform
// records and answers for tests. Game code reaches it through Application, Screen and Cursor.
class Platform {
 public:
  virtual ~Platform() = default;

  // Ask the program to end (the frame loop ends after the current frame).
  virtual void Quit() = 0;
  // Open a web link in the system's browser; false when it could not be handed over. Only called with links
  // that passed IsWebLink.
  virtual bool OpenURL(const std::string& url) = 0;
  // The system's language as its English name ("English", "ChineseTraditional", "Portuguese"); see
  // GameLanguageForSystemLanguage for the names the game understands.
  virtual std::string SystemLanguage() const = 0;
  // The app's private data folder, where the save file lives.
  virtual std::filesystem::path PersistentDataPath() const = 0;

  // Frames per second the loop aims at; 0 or less means the platform's default (vsync).
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual int TargetFrameRate() const = 0;

  // The size of the game's window (its drawable area) in pixels.
  virtual Resolution WindowSize() const = 0;
  // The display's present mode and every mode it offers, largest first.
  virtual Resolution CurrentResolution() const = 0;
  virtual std::vector<Resolution> Resolutions() const = 0;
  virtual bool IsFullScreen() const = 0;
  virtual void SetResolution(int width, int height, bool fullScreen) = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;

  virtual void SetCursorVisible(bool visible) = 0;
  virtual bool CursorVisible() const = 0;

  // True on a phone or tablet, where the pointer is a touch.
  virtual bool IsPhone() const = 0;
};

}  // namespace engine
