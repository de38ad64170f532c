// The map of each map level, drawn anew with the hero at its start.
#include "ScreenSteps.h"
#include "ScreenWindow.h"
#include "Screens.h"
#include "StoredRun.h"

namespace {

auto MapOf(int mapLevel) {
  return [mapLevel](ScreenWindow& window) {
    StoredRun run;
    run.mapLevel = mapLevel;
    run.bossDeath = mapLevel;
    run.gold = 57 + 60 * mapLevel;
    screen_steps::LoadRun(window, run);
    // The map fades in and scrolls to the hero.
    window.Frames(2);
    window.ParkPointer();
  };
}

}  // namespace

void AddMapScreens(std::vector<Screen>& screens) {
  screens.push_back({"map-forest", MapOf(0)});
  screens.push_back({"map-village", MapOf(1)});
  screens.push_back({"map-swamp", MapOf(2)});
}
