#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The application services of the current world's platform, as the game calls them.
class Application {
 public:
  // Ends the program: the platform is told and the world's frame loop stops after this frame.
  static void Quit();
  // Opens a web link in the system's browser. A link that is not a plain http(s) link is refused with a log
  // line and never reaches the platform. False when refused or when the platform could not open it.
  static bool OpenURL(std::string_view url);
  static std::string systemLanguage();
  // The private data folder (the save file's home).
  static std::filesystem::path persistentDataPath();
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool isPhone();
};

}  // namespace engine
