#pragma once

#include <functional>
#include <string>
#include <vector>

class ScreenWindow;

// One screen or window of the game: its file name and the steps that bring it up in a fresh window (its run
// stored, its scene loaded, the buttons pressed). A step that cannot reach the screen throws ScreenError.
struct Screen {
  std::string name;
  std::function<void(ScreenWindow&)> bringUp;
};

// Every screen, in the order they are rendered.
const std::vector<Screen>& AllScreens();
std::vector<std::string> ScreenNames();

// The groups of AllScreens, one file each.
void AddMenuScreens(std::vector<Screen>& screens);
void AddMapScreens(std::vector<Screen>& screens);
void AddFightScreens(std::vector<Screen>& screens);
void AddEventScreens(std::vector<Screen>& screens);
void AddSettingsScreen(std::vector<Screen>& screens);
