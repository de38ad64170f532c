/*
 * Builds the list of screens once, on first use, and hands out the same one afterwards; the order
 * of the Add calls is the rendering order.
 */
#include "Screens.h"

const std::vector<Screen>& AllScreens() {
  static const std::vector<Screen> screens = [] {
    std::vector<Screen> all;
    AddMenuScreens(all);
    AddMapScreens(all);
    AddFightScreens(all);
    AddEventScreens(all);
    AddSettingsScreen(all);
    return all;
  }();
  return screens;
}

std::vector<std::string> ScreenNames() {
  std::vector<std::string> names;
  for (const Screen& screen : AllScreens()) names.push_back(screen.name);
  return names;
}
