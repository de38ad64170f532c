// The menu scene: the menu itself (a stored run to continue), the hero selection and the settings window.
#include "ScreenSteps.h"
#include "ScreenWindow.h"
#include "Screens.h"
#include "StoredRun.h"

using screen_steps::Require;

namespace {

void LoadMenu(ScreenWindow& window) {
  Store(StoredRun{});
  window.LoadScene(0);
  // The title's and the buttons' slide in.
  window.Frames(2);
}

void Menu(ScreenWindow& window) {
  LoadMenu(window);
  Require(window.Shown("Canvas/Runs/NewRun"), "the menu shows no new run button");
  window.ParkPointer();
}

void HeroSelect(ScreenWindow& window) {
  LoadMenu(window);
  window.Click("Canvas/Runs/NewRun");
  window.Frames(1.5);
  Require(window.Shown("Canvas/HeroSelect/Panel/StartRaid"), "the new run button opened no hero selection");
  window.ParkPointer();
}

void Settings(ScreenWindow& window) {
  LoadMenu(window);
  window.Click("Canvas/More/Settings");
  window.Frames(0.8);
  Require(window.Shown("Canvas/SettingsWindow/Panel/Content/Title"),
          "the settings button opened no settings window");
  window.ParkPointer();
}

}  // namespace

void AddMenuScreens(std::vector<Screen>& screens) {
  screens.push_back({"menu", Menu});
  screens.push_back({"hero-select", HeroSelect});
}

void AddSettingsScreen(std::vector<Screen>& screens) {
  screens.push_back({"settings", Settings});
}
