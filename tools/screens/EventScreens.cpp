// The levels that are no fight, and the end of a map level: the relic offer of a chest, the shop, the three
// forge events and the end window after a boss with its sub-class offer.
#include "ScreenSteps.h"
#include "ScreenWindow.h"
#include "Screens.h"
#include "Scripts/Help/StoredKeys.h"
#include "Scripts/Hero.h"
#include "StoredRun.h"

using screen_steps::EnterLevel;
using screen_steps::LoadRun;
using screen_steps::Require;
using screen_steps::WaitFor;
using TypeLevel = MovingDice::TypeLevel;

namespace {

bool Shown(const engine::Ref<engine::SceneObject>& object) {
  return object && object->activeInHierarchy();
}

void Chest(ScreenWindow& window) {
  MovingDice& controller = LoadRun(window, StoredRun{});
  EnterLevel(window, TypeLevel::chest);
  Require(Shown(controller.npcChest), "the chest level shows no chest");
  // The chest is pressed where it stands on the field.
  window.Click(window.WorldPointOf(*controller.npcChest));
  window.ParkPointer();
  WaitFor(
      window, [&] { return Shown(controller.windowRewardRelic); }, 3,
      "the pressed chest opened no relic offer");
  window.Frames(1);
}

void Shop(ScreenWindow& window) {
  StoredRun run;
  run.gold = 140;
  MovingDice& controller = LoadRun(window, run);
  EnterLevel(window, TypeLevel::shop);
  window.Frames(0.8);
  Require(Shown(controller.windowShop), "the shop level opened no shop");
  window.ParkPointer();
}

// A question node whose draw is a forge event: the level is entered as a chest's is (no window of its own),
// then the event takes the field.
auto ForgeEvent(void (MovingDice::*open)(), engine::Ref<engine::SceneObject> MovingDice::*shownWindow) {
  return [open, shownWindow](ScreenWindow& window) {
    MovingDice& controller = LoadRun(window, StoredRun{});
    EnterLevel(window, TypeLevel::chest);
    controller.typeLevel = TypeLevel::question;
    controller.HideAllNpcs();
    (controller.*open)();
    window.Frames(1);
    Require(Shown(controller.*shownWindow), "the forge event opened no window");
    window.ParkPointer();
  };
}

void End(ScreenWindow& window) {
  // The map is drawn once, then the run is found as it stands when its first boss has just fallen.
  MovingDice& first = LoadRun(window, StoredRun{});
  const int last = static_cast<int>(first.eventsMap_1.size()) - 1;
  Require(last > 0, "the forest map has no boss node");
  StoredKeys::Set(StoredKeys::Map, 1);
  StoredKeys::Set(StoredKeys::MapPosHero, last);
  StoredKeys::Set(StoredKeys::MapPosHeroTemp, last);
  StoredKeys::Set(StoredKeys::BossDeath, 1);
  StoredKeys::Set(StoredKeys::HeroLevel, 0);
  window.LoadScene(1);
  MovingDice& controller = window.Run();
  WaitFor(
      window, [&] { return controller.hero && Shown(controller.hero->windowLose); }, 3,
      "the beaten boss's node opened no end window");
  Require(Shown(controller.endOffer), "the end window after a boss shows no sub-class offer");
  window.Frames(1.2);
  window.ParkPointer();
}

}  // namespace

void AddEventScreens(std::vector<Screen>& screens) {
  screens.push_back({"chest", Chest});
  screens.push_back({"shop", Shop});
  screens.push_back({"smith", ForgeEvent(&MovingDice::OpenSmithEvent, &MovingDice::windowSmith)});
  screens.push_back({"witch", ForgeEvent(&MovingDice::OpenWitchEvent, &MovingDice::windowWitch)});
  screens.push_back({"gypsy", ForgeEvent(&MovingDice::OpenGypsyEvent, &MovingDice::windowGypsy)});
  screens.push_back({"end", End});
}
