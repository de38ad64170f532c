#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "AssetFolders.h"
#include "engine/backend/sdl/Backend.h"
#include "engine/core/World.h"

class MovingDice;

// The game's real window, for one screen after another: the SDL backend with the game's icons, sounds, fonts
// and texts and the game's scenes registered. Each screen starts over a save store of its own in a folder
// under `saveFolders`. Input arrives as SDL's mouse events, as a player's would.
class ScreenWindow {
 public:
  ScreenWindow(const AssetFolders& assets, int width, int height, const std::string& language,
               const std::filesystem::path& saveFolders);
  ~ScreenWindow();
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // A fresh save store holding only the settings, and the game's random draws started from `seed`, so a
  // screen comes up the same every time.
  void BeginScreen(const std::string& name, uint32_t seed);
  // Loads a scene of the game (0 the menu, 1 the run) over what the save store holds.
  void LoadScene(int index);
  // Game time passes in steps of `step` seconds, one drawn frame each.
  void Frames(double seconds, double step = kStep);
  // Frames until `done` holds, at most `seconds`; whether it held.
  bool WaitFor(const std::function<bool()>& done, double seconds, double step = kStep);

  engine::SceneObject& Get(const std::string& path);
  engine::SceneObject* Find(const std::string& path);
  bool Shown(const std::string& path);
  MovingDice& Run();

  // The centre of an object of a canvas in window points.
  SDL_Point PointOf(engine::SceneObject& object);
  SDL_Point PointOf(const std::string& path) { return PointOf(Get(path)); }
  // The place of a world object under the main camera in window points.
  SDL_Point WorldPointOf(engine::SceneObject& object);
  void Click(SDL_Point at);
  void Click(const std::string& path) { Click(PointOf(path)); }
  void Drag(SDL_Point from, SDL_Point to);
  // The pointer leaves for the window's left edge, so no button shows its hover tint in the picture.
  void ParkPointer();

  // Lets the last animations settle and saves the window as a PNG.
  void Capture(const std::filesystem::path& file);

  // Waits step a quarter of a second (no rule of the game hangs on the frame rate, and the clock takes steps
  // up to a third of a second); the pointer and the last moments before a picture step at a display's rate.
  static constexpr double kStep = 0.25;
  static constexpr double kDisplayStep = 1.0 / 30;

 private:
  void PushMouse(Uint32 type, SDL_Point at);

  std::string language_;
  std::filesystem::path saveFolders_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::sdl::Backend> backend_;
};
